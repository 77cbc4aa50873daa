/*
 * Decides between two ways of adapting a row to the language. A sentence, known by its
 * readsFromRight value, has that flag set on every enable, while other objects have their children
 * moved in Start.
 */
#include "game/core/text/LocTextSetter.h"

#include "engine/services/Localization.h"

namespace game::core {
namespace {

constexpr auto kReadsFromRight = "readsFromRight";

}  // namespace

void LocTextSetter::OnEnable() {
    if (IsSentence()) Widget(gameObject).Set(kReadsFromRight, AppliesToCurrentLanguage());
}

void LocTextSetter::Start() {
    // Moving children is not repeatable: a second run would put them back in their first order.
    if (!IsSentence()) SetOrder();
}

bool LocTextSetter::IsSentence() const {
    return gameObject.HasItem() && gameObject.Item().Has(kReadsFromRight);
}

void LocTextSetter::SetOrder() {
    if (!AppliesToCurrentLanguage()) return;
    if (settings.isSwap) {
        // Both children are fetched before either moves, since the first move shifts the indices.
        // With 0 and 2, A B C becomes B C A and then C B A.
        GameObject& first = gameObject.Child(settings.indexOfFirstChild);
        GameObject& second = gameObject.Child(settings.indexOfSecondChild);
        first.SetSiblingIndex(settings.indexOfSecondChild);
        second.SetSiblingIndex(settings.indexOfFirstChild);
        return;
    }
    // The front child goes to the last open place each time: A B C becomes B C A, then C B A. With
    // fewer than two children nothing moves.
    for (int place = gameObject.ChildCount() - 1; place > 0; --place) gameObject.Child(0).SetSiblingIndex(place);
}

bool LocTextSetter::AppliesToCurrentLanguage() const {
    const std::string language = Service<Localization>().CurrentLanguage();
    return (language == "English" && settings.isChangeOrderEnglish) ||
           (language == "Hindi" && settings.isChangeOrderHindi) ||
           (language == "Arabic" && settings.isChangeOrderArabic);
}

}  // namespace game::core
