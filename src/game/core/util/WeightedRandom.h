#pragma once

#include <optional>

#include "game/Prelude.h"

namespace game {

template <class T>
struct WeightedItem {
    T Item;
    float Weight = 0;
};

/// Draws in proportion to weights. A list that is empty, has a negative weight or weighs nothing is logged, and gives
/// an empty value.
namespace WeightedRandom {

struct WeightedOption {
    std::string ID;
    float Weight = 0;
};

std::optional<int> SelectIndex(const List<float>& weights);

template <class T>
T Select(const List<T>& items, auto weightSelector) {
    List<float> weights;
    for (const T& item : items) weights.Add(static_cast<float>(std::invoke(weightSelector, item)));
    const std::optional<int> index = SelectIndex(weights);
    return index ? items[*index] : T{};
}

template <class T>
T Select(const List<WeightedItem<T>>& items) {
    return Select(items, &WeightedItem<T>::Weight).Item;
}

template <class T>
List<T> SelectMultiple(const List<WeightedItem<T>>& items, int count) {
    List<T> drawn;
    while (drawn.Count() < count) drawn.Add(Select(items));
    return drawn;
}

/// No more than there are.
template <class T>
List<T> SelectMultipleDistinct(List<WeightedItem<T>> items, int count) {
    List<T> drawn;
    for (int left = std::min(count, items.Count()); left > 0; --left) {
        drawn.Add(Select(items));
        items.RemoveAll([&](const WeightedItem<T>& entry) { return entry.Item == drawn.Last(); });
    }
    return drawn;
}

/// Reads "alpha_2|beta_1", skipping what is malformed.
List<WeightedOption> ParseWeightedData(std::string_view weightedData);
std::string SelectRandomID(const List<WeightedOption>& options);
std::string SelectRandomID(std::string_view weightedData);

}  // namespace WeightedRandom
}  // namespace game
