/*
 * Keeps metafile objects in optional slots, with firstFree_ letting add() skip slots known to be
 * taken.
 */
#include "files/WmfObjectTable.h"

#include <algorithm>

WmfObjectTable::WmfObjectTable(int declared) {
    // A negative declared count gives an empty table, which add() then grows.
    slots_.resize(size_t(std::clamp(declared, 0, maxSlots)));
}

int WmfObjectTable::add(Object object) {
    for (size_t i = firstFree_; i < slots_.size(); ++i) {
        if (!slots_[i]) {
            slots_[i] = std::move(object);
            firstFree_ = i + 1;
            return int(i);
        }
    }
    firstFree_ = slots_.size();
    if (slots_.size() >= size_t(maxSlots)) return -1;
    slots_.push_back(std::move(object));
    firstFree_ = slots_.size();
    return int(slots_.size() - 1);
}

const WmfObjectTable::Object* WmfObjectTable::at(int index) const {
    if (index < 0 || size_t(index) >= slots_.size() || !slots_[size_t(index)]) return nullptr;
    return &*slots_[size_t(index)];
}

bool WmfObjectTable::remove(int index) {
    if (index < 0 || size_t(index) >= slots_.size() || !slots_[size_t(index)]) return false;
    slots_[size_t(index)].reset();
    // With slots 0–2 filled, removing 1 lets the next add() reuse slot 1; the add after that scans
    // from 2 and appends slot 3.
    firstFree_ = std::min(firstFree_, size_t(index));
    return true;
}
