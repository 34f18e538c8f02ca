/*
 * Turns one definition into the copies it asks for. Each repeated copy gets a scope of its own, in
 * which the conditions are tested, so `if` and `unless` may use the names that the repetition
 * defines. That scope ends with its turn, so `visit` must not keep a reference to it.
 */
#include "apps/pack/source/Repetition.h"

namespace pack {
namespace {

// Null, an empty list and an empty map are false. Of the scalars only an empty text, `false` and
// `0` are, so `0.0` is true.
bool IsTrue(const Yaml& value) {
    if (!value.IsScalar()) return value.Size() > 0;
    return !value.Text().empty() && value.Text() != "false" && value.Text() != "0";
}

}  // namespace

bool IsWanted(const Yaml& definition, const Scope& scope) {
    const Yaml* needed = definition.Find("if");
    const Yaml* forbidden = definition.Find("unless");
    return (!needed || IsTrue(scope.Expand(*needed))) && (!forbidden || !IsTrue(scope.Expand(*forbidden)));
}

static void ForEachCombination(std::span<const Yaml> lists, const Yaml& definition, const Scope& scope,
                               const std::function<void(const Scope&)>& visit) {
    // A combination number is read as digits, one per list, the first list turning fastest: with
    // lists of 2 and 3 items, number 3 picks item 1 of both. An empty list makes the count 0, so
    // the remainder below never divides by zero.
    size_t count = 1;
    for (const Yaml& list : lists) count *= list.OneOrMany().size();
    for (size_t combination = 0; combination < count; ++combination) {
        Scope copy(&scope);
        size_t rest = combination;
        for (const Yaml& list : lists) {
            const std::span<const Yaml> items = list.OneOrMany();
            copy.Define(list.Key(), items[rest % items.size()]);
            rest /= items.size();
        }
        if (IsWanted(definition, copy)) visit(copy);
    }
}

void ForEachCopy(const Yaml& definition, const Scope& scope, const std::function<void(const Scope&)>& visit) {
    const Yaml* repeat = definition.Find("repeat");
    if (!repeat) {
        if (IsWanted(definition, scope)) visit(scope);
        return;
    }
    Yaml items = scope.Expand(*repeat);
    if (items.IsMap()) return ForEachCombination(items.Members(), definition, scope, visit);
    // The number 3 gives `$i` 0 to 2 and `$n` 1 to 3, with `$item` equal to `$i`; null or a
    // negative number gives no copies.
    int count = items.IsScalar() ? items.Int() : static_cast<int>(items.Size());
    for (int i = 0; i < count; ++i) {
        Scope copy(&scope);
        Yaml index(std::to_string(i), repeat->Where());
        copy.Define("item", items.IsScalar() ? index : items.Items()[i]);
        copy.Define("i", index);
        copy.Define("n", index.WithText(std::to_string(i + 1)));
        if (IsWanted(definition, copy)) visit(copy);
    }
}

bool IsRepetitionKey(std::string_view key) { return key == "repeat" || key == "if" || key == "unless"; }

}  // namespace pack
