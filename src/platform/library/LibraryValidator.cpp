/*
 * Keeps the symbol pointers sorted by name so that lookups can use binary search. validate() first
 * resolves every child's symbol name, then walks from symbol to child symbol looking for loops;
 * either step stops at the first problem by throwing. The definitions are held by pointer and not
 * copied, so they must outlive the validator and keep their names.
 */
#include "platform/library/LibraryValidator.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/library/LibraryError.h"

namespace platform {

namespace {

// Sizes are compared first because std::equal reads as many characters of `b` as `a` has. The
// casts matter: std::tolower is undefined for negative values, which a plain char can hold.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

LibraryValidator::LibraryValidator(std::vector<const SymbolDef*> symbols) : symbols_(std::move(symbols)) {
    std::sort(symbols_.begin(), symbols_.end(),
              [](const SymbolDef* a, const SymbolDef* b) { return a->name < b->name; });
}

void LibraryValidator::validate() const {
    checkReferences();
    checkCycles();
}

const SymbolDef* LibraryValidator::find(std::string_view name) const {
    auto it = std::lower_bound(symbols_.begin(), symbols_.end(), name,
                               [](const SymbolDef* d, std::string_view n) { return d->name < n; });
    // lower_bound gives the first name not less than the wanted one, so a missing name lands on
    // its successor or the end and needs the equality test.
    return it != symbols_.end() && (*it)->name == name ? *it : nullptr;
}

// Children are kept sorted by depth, so they are named by depth and frames
// rather than by their place in the file.
std::string LibraryValidator::childField(const SymbolDef& def, size_t child) {
    const ChildPlacement& c = def.children[child];
    // Depth 3 on frames 1 to 10 with the name door gives "children[depth 3, frames 1..10,
    // 'door'].symbol".
    std::string s = "children[depth " + std::to_string(c.depth) + ", frames " + std::to_string(c.from) + ".." +
                    std::to_string(c.to);
    if (!c.name.empty()) s += ", '" + c.name + "'";
    return s + "].symbol";
}

void LibraryValidator::checkReferences() const {
    for (const SymbolDef* def : symbols_) {
        for (size_t i = 0; i < def->children.size(); ++i) {
            const std::string& target = def->children[i].symbol;
            if (find(target)) continue;
            std::string what = "unknown symbol '" + target + "'";
            // A linear scan is fine here, as it runs once before the throw; several names
            // differing only in case are all suggested.
            for (const SymbolDef* other : symbols_)
                if (sameIgnoringCase(other->name, target)) what += " (did you mean '" + other->name + "'?)";
            throw LibraryError(def->file, def->name, childField(*def, i), what);
        }
    }
}

void LibraryValidator::checkCycles() const {
    // Depth-first walk without recursion: a chain of nested clips in a broken
    // file must not exhaust the stack.
    enum class Mark { New, Open, Done };
    // New is not reached yet, Open lies on the path now being walked, Done has had all its
    // children followed. A Done symbol is not entered again, so one shared by many parents is
    // walked once.
    std::vector<Mark> marks(symbols_.size(), Mark::New);
    auto indexOf = [this](std::string_view name) {
        return size_t(std::lower_bound(symbols_.begin(), symbols_.end(), name,
                                       [](const SymbolDef* d, std::string_view n) { return d->name < n; }) -
                      symbols_.begin());
    };
    struct Step {
        size_t symbol;
        size_t child;
    };
    std::vector<Step> stack;
    for (size_t root = 0; root < symbols_.size(); ++root) {
        if (marks[root] != Mark::New) continue;
        marks[root] = Mark::Open;
        stack.push_back({root, 0});
        while (!stack.empty()) {
            Step& step = stack.back();
            const SymbolDef& def = *symbols_[step.symbol];
            if (step.child == def.children.size()) {
                marks[step.symbol] = Mark::Done;
                stack.pop_back();
                continue;
            }
            // The index advances before any push, because push_back may move the stack's storage
            // and leave `step` dangling.
            const size_t child = step.child++;
            const size_t target = indexOf(def.children[child].symbol);
            // Unresolved names are skipped, since checkReferences has already run and throws for
            // them.
            if (target == symbols_.size() || symbols_[target]->name != def.children[child].symbol) continue;
            if (marks[target] == Mark::Open) {
                // The loop, shortened in the middle when long.
                auto it = std::find_if(stack.begin(), stack.end(), [&](const Step& s) { return s.symbol == target; });
                const size_t length = size_t(stack.end() - it);
                std::string path;
                for (size_t k = 0; it != stack.end(); ++it, ++k) {
                    // With 15 steps, k 0 to 4 are written, k 5 to 9 become "... (5 more)", and k
                    // 10 to 14 are written. Up to 12 steps appear in full.
                    if (length > 12 && k >= 5 && k < length - 5) {
                        if (k == 5) path += "... (" + std::to_string(length - 10) + " more) -> ";
                        continue;
                    }
                    path += symbols_[it->symbol]->name + " -> ";
                }
                path += symbols_[target]->name;
                throw LibraryError(def.file, def.name, childField(def, child),
                                   "symbol '" + symbols_[target]->name + "' contains itself: " + path);
            }
            if (marks[target] == Mark::New) {
                marks[target] = Mark::Open;
                stack.push_back({target, 0});
            }
        }
    }
}

}  // namespace platform
