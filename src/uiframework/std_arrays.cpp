/*
 * Stores pointers, or elements of one fixed byte size, in a single C heap block that doubles as it
 * fills. Both classes keep the used slots packed at the front, so a removal moves the tail down
 * and changes later indexes. The pointer array frees its slots but not what they point to.
 */
#include "uiframework/std_arrays.h"

#include <cstdlib>
#include <cstring>

namespace {
// Capacities run 11, 22, 44 and so on. With 11 slots the eleventh Add already grows the block,
// because 10 + 1 reaches the capacity.
int GrownCapacity(int capacity) {
    return capacity == 0 ? 11 : capacity * 2;
}
}  // namespace

CStdPtrArray::~CStdPtrArray() {
    Empty();
}

BOOL CStdPtrArray::Add(void* item) {
    if (count_ + 1 >= capacity_) {
        const int capacity = GrownCapacity(capacity_);
        // The result goes into a local first: when realloc fails, the old block is still valid and
        // data_ must keep pointing to it.
        void* grown = std::realloc(data_, static_cast<size_t>(capacity) * sizeof(void*));
        if (!grown) return FALSE;
        data_ = static_cast<void**>(grown);
        capacity_ = capacity;
    }
    data_[count_++] = item;
    return TRUE;
}

BOOL CStdPtrArray::Remove(int index) {
    if (index < 0 || index >= count_) return FALSE;
    // The ranges overlap, hence memmove. Removing index 1 of 5 moves three pointers; removing the
    // last one moves nothing.
    std::memmove(data_ + index, data_ + index + 1, static_cast<size_t>(count_ - index - 1) * sizeof(void*));
    --count_;
    return TRUE;
}

int CStdPtrArray::Find(const void* item) const {
    for (int i = 0; i < count_; ++i) {
        if (data_[i] == item) return i;
    }
    return -1;
}

BOOL CStdPtrArray::SetAt(int index, void* item) {
    if (index < 0 || index >= count_) return FALSE;
    data_[index] = item;
    return TRUE;
}

// The old storage is freed before the new is requested, so a failed allocation leaves an empty
// array. Zero or a negative n just empties it and succeeds.
BOOL CStdPtrArray::Resize(int n) {
    Empty();
    if (n <= 0) return TRUE;
    data_ = static_cast<void**>(std::calloc(static_cast<size_t>(n), sizeof(void*)));
    if (!data_) return FALSE;
    count_ = capacity_ = n;
    return TRUE;
}

void CStdPtrArray::Empty() {
    std::free(data_);
    data_ = nullptr;
    count_ = capacity_ = 0;
}

// A size below 1 becomes 1, so byte offsets always advance from one element to the next.
CStdValArray::CStdValArray(int elementSize) : elementSize_(elementSize > 0 ? elementSize : 1) {}

CStdValArray::~CStdValArray() {
    std::free(data_);
}

BOOL CStdValArray::Add(const void* element) {
    if (count_ + 1 >= capacity_) {
        const int capacity = GrownCapacity(capacity_);
        void* grown = std::realloc(data_, static_cast<size_t>(capacity) * elementSize_);
        if (!grown) return FALSE;
        data_ = static_cast<BYTE*>(grown);
        capacity_ = capacity;
    }
    std::memcpy(data_ + static_cast<size_t>(count_) * elementSize_, element, elementSize_);
    ++count_;
    return TRUE;
}

BOOL CStdValArray::Remove(int index) {
    if (index < 0 || index >= count_) return FALSE;
    BYTE* at = data_ + static_cast<size_t>(index) * elementSize_;
    std::memmove(at, at + elementSize_, static_cast<size_t>(count_ - index - 1) * elementSize_);
    --count_;
    return TRUE;
}
