#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ext/analytics/JsonLinesFile.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using platform::JsonLinesFile;

namespace {

TEST(JsonLinesFile, AFilePastOneMebibyteKeepsItsNewestWholeLines) {
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    JsonLinesFile file(dir.str(), "analytics.jsonl", "analytics");
    const std::string padding(100, 'x');
    // A log from earlier runs just under the limit.
    {
        std::ofstream out(file.path(), std::ios::binary);
        for (int i = 0; out.tellp() < std::streamoff(JsonLinesFile::kMaxFileBytes - 200); ++i)
            out << nlohmann::json{{"n", i}, {"pad", padding}}.dump() << '\n';
    }
    const std::size_t before = file.readAll().size();
    int next = int(before);
    // Appending goes on past the limit many times over: the file stays bounded.
    for (int i = 0; i < 30000; ++i) ASSERT_TRUE(file.append({{"n", next++}, {"pad", padding}}));
    const auto size = std::filesystem::file_size(file.path());
    EXPECT_LE(size, JsonLinesFile::kMaxFileBytes);
    EXPECT_GE(size, JsonLinesFile::kKeptAfterTrimBytes / 2);

    // What is left is whole lines, the newest ones, in order, ending with the last appended.
    std::ifstream in(file.path(), std::ios::binary);
    std::string line;
    std::vector<int> numbers;
    while (std::getline(in, line)) {
        const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << line.substr(0, 40);
        numbers.push_back(parsed.at("n").get<int>());
    }
    ASSERT_FALSE(numbers.empty());
    EXPECT_EQ(numbers.back(), next - 1);
    for (std::size_t i = 1; i < numbers.size(); ++i) ASSERT_EQ(numbers[i], numbers[i - 1] + 1);
    EXPECT_GT(numbers.front(), int(before));
    EXPECT_FALSE(std::filesystem::exists(file.path().string() + ".trim"));
    EXPECT_TRUE(log.mentions("kept its newest"));
}

}  // namespace
