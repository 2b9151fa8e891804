#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/NativeApplication.h"
#include "popups/PopupTestSupport.h"
#include "popups/genericPopupContent_6.h"
#include "support/TempDir.h"

namespace {

using popup_tests::holderOf;
using popup_tests::kindOnScreen;
using popup_tests::pressCover;
using popup_tests::recordPages;
using testing_support::GameTestPlayer;

}  // namespace

TEST(TermsGate, FirstStartWaitsForTheTermsSecondStartGoesStraightToTheHub) {
    testing_support::TempDir tmp;
    GameTestPlayer::Options o;
    // Both players get this folder, so the second start reads what the first one saved.
    o.dataDir = tmp.path().string();
    {
        GameTestPlayer p(o);
        p.launch();
        p.advanceFrames(120);
        ASSERT_EQ(p.root().currentFrameInTimeline(), 32) << "the start-up frame holds";
        EXPECT_EQ(kindOnScreen(p), "acceptTOFPP");
        EXPECT_EQ(holderOf(p).currentFrameInTimeline(), 10);
        pressCover(p);
        EXPECT_EQ(kindOnScreen(p), "acceptTOFPP") << "only the accept button answers";

        p.main().skipTutorialsAndCutscenes = true;  // the hub, not the first tutorial
        p.acceptTerms();
        EXPECT_TRUE(p.main().termsAndppAccepted);
        EXPECT_EQ(holderOf(p).currentFrameInTimeline(), 1);
        p.advanceFrames(60);
        EXPECT_EQ(p.root().currentFrameInTimeline(), 43) << "accepted, the game plays on to the hub";
        EXPECT_EQ(kindOnScreen(p), "");
        // The save has to come before the end of this block, where the first player is destroyed;
        // the second start depends on the stored acceptance.
        p.main().saveGame();
    }
    GameTestPlayer p(o);
    p.launch();
    // Goes one frame at a time so that a popup showing on a frame between start and hub is noticed
    // too. The limit of 120 ends the loop if the hub is not reached, and the check after it then
    // fails.
    for (int i = 0; i < 120 && p.root().currentFrameInTimeline() < 43; ++i) {
        if (p.root().currentFrameInTimeline() >= 31) p.main().skipTutorialsAndCutscenes = true;
        EXPECT_NE(kindOnScreen(p), "acceptTOFPP");
        p.advanceFrames(1);
    }
    EXPECT_EQ(p.root().currentFrameInTimeline(), 43);
    EXPECT_TRUE(p.main().termsAndppAccepted);
}

// TERMS and PRIVACY hand their page to the browser. The game ends (as the
// terms gate asks) only for a page that reached the browser; when none took
// it, the game stays on the terms and shows where the page is.
TEST(TermsGate, LinksOpenTheMakersPagesAndEndTheGameOnlyWhenTheyOpened) {
    struct Case {
        const char* button;
        std::string page;
        bool browserTakesIt;
    };
    const Case cases[] = {
        {"root.genericPopup1.genericPopupContent.tos_btn", "https://maker.example/terms-of-service", true},
        {"root.genericPopup1.genericPopupContent.pp_btn", "https://maker.example/privacy-policy", true},
        {"root.genericPopup1.genericPopupContent.tos_btn", "https://maker.example/terms-of-service", false},
        {"root.genericPopup1.genericPopupContent.pp_btn", "https://maker.example/privacy-policy", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.browserTakesIt ? ", opened" : ", no browser"));
        GameTestPlayer::Options o;
        // The expected pages are this base address followed by the path of each link.
        o.settings = nlohmann::json{{"links", {{"maker", "https://maker.example"}}}};
        GameTestPlayer p(o);
        std::vector<std::string> opened;
        // Installed before the launch, so no page can be opened unrecorded.
        recordPages(p, opened, c.browserTakesIt);
        p.launch();
        p.advanceFrames(40);
        ASSERT_EQ(kindOnScreen(p), "acceptTOFPP");
        auto* content = holderOf(p).genericPopupContent.get();
        ASSERT_NE(content->txt.get(), nullptr) << "the terms have a notice line";
        EXPECT_EQ(content->txt->text(), "");
        p.tap(c.button);
        EXPECT_EQ(opened, std::vector<std::string>{c.page});
        EXPECT_FALSE(platform::NativeApplication::nativeApplication().exitRequested()) << "the browser answers later";
        // The browser's answer arrives with this frame; the exit request is checked on both sides
        // of it.
        p.advanceFrames(1);
        EXPECT_EQ(platform::NativeApplication::nativeApplication().exitRequested(), c.browserTakesIt);
        EXPECT_FALSE(p.main().termsAndppAccepted);
        p.advanceFrames(30);
        EXPECT_EQ(kindOnScreen(p), "acceptTOFPP");
        EXPECT_EQ(p.root().currentFrameInTimeline(), 32) << "the start-up frame still holds";
        const std::string notice = content->txt->text();
        if (c.browserTakesIt) {
            EXPECT_EQ(notice, "Opening the page in your browser...") << "until the game has ended";
        } else {
            // Looks for the address inside the notice, so the wording around it may change freely.
            EXPECT_NE(notice.find(c.page), std::string::npos) << notice;
            // Still answerable: accepting plays on to the hub.
            p.main().skipTutorialsAndCutscenes = true;
            p.acceptTerms();
            p.advanceFrames(60);
            EXPECT_EQ(p.root().currentFrameInTimeline(), 43);
        }
    }
}
