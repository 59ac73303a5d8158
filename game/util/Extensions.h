#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace Misc {

// Random choices drawn from the engine's shared generator. Inputs are never changed; the lists
// returned are new.
class Extensions {
public:
    // Index i with probability weight[i] / total, or -1 when nothing can be chosen (an empty list
    // or no positive weight). Weights of 0 or below are never chosen and add nothing to the total;
    // the total is summed in 64 bits, so large weights cannot overflow it.
    static int RandomIndexByWeight(const std::vector<int>& weights);

    // `num` elements from distinct positions of `list`, in random order. Throws std::length_error
    // "List member is not enough" when the list is shorter than `num`, and also when `num` < 0.
    template <typename T>
    static std::vector<T> GetRandomElems(const std::vector<T>& list, int num);

    // Every element of `list` once, in random order.
    template <typename T>
    static std::vector<T> DisOrderedList(const std::vector<T>& list);

private:
    // The positions 0 .. count-1, stably sorted by a fresh random identifier each.
    static std::vector<std::size_t> RandomOrder(std::size_t count);

    template <typename T>
    static std::vector<T> Pick(const std::vector<T>& list, std::size_t count);
};

template <typename T>
std::vector<T> Extensions::GetRandomElems(const std::vector<T>& list, int num) {
    if (num < 0 || list.size() < static_cast<std::size_t>(num)) throw std::length_error("List member is not enough");
    return Pick(list, static_cast<std::size_t>(num));
}

template <typename T>
std::vector<T> Extensions::DisOrderedList(const std::vector<T>& list) {
    return Pick(list, list.size());
}

template <typename T>
std::vector<T> Extensions::Pick(const std::vector<T>& list, std::size_t count) {
    const std::vector<std::size_t> order = RandomOrder(list.size());
    std::vector<T> picked;
    picked.reserve(count);
    for (std::size_t i = 0; i < count; ++i) picked.push_back(list[order[i]]);
    return picked;
}

}  // namespace Misc
