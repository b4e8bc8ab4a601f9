// The framework's growable arrays: of pointers, and of fixed-size elements.
// Growth doubles the capacity (11 slots at first) whenever the next store would
// leave no spare slot; a failed allocation leaves the array unchanged.
#pragma once
#include <windows.h>

class CStdPtrArray {
public:
    CStdPtrArray() = default;
    ~CStdPtrArray();
    CStdPtrArray(const CStdPtrArray&) = delete;
    CStdPtrArray& operator=(const CStdPtrArray&) = delete;

    BOOL Add(void* item);
    BOOL Remove(int index);                                // shifts the tail down; FALSE out of range
    int Find(const void* item) const;                      // first index or -1
    BOOL SetAt(int index, void* item);                     // FALSE out of range
    void* GetAt(int index) const { return data_[index]; }  // index must be in range
    void* operator[](int index) const { return data_[index]; }
    // n zeroed slots (count = n); the old contents are dropped.
    BOOL Resize(int n);
    void Empty();  // frees the storage
    int GetSize() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    int GetCapacity() const { return capacity_; }

private:
    void** data_ = nullptr;
    int count_ = 0;
    int capacity_ = 0;
};

class CStdValArray {
public:
    explicit CStdValArray(int elementSize);
    ~CStdValArray();
    CStdValArray(const CStdValArray&) = delete;
    CStdValArray& operator=(const CStdValArray&) = delete;

    BOOL Add(const void* element);  // copies elementSize bytes
    BOOL Remove(int index);
    void* GetAt(int index) const { return data_ + static_cast<size_t>(index) * elementSize_; }
    void Empty() { count_ = 0; }  // keeps the storage
    int GetSize() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }

private:
    BYTE* data_ = nullptr;
    int elementSize_;
    int count_ = 0;
    int capacity_ = 0;
};

// Typed view of a CStdValArray for a trivially copyable element type.
template <typename T>
class CStdValArrayOf : public CStdValArray {
public:
    CStdValArrayOf() : CStdValArray(sizeof(T)) {}
    BOOL Add(const T& element) { return CStdValArray::Add(&element); }
    T& operator[](int index) const { return *static_cast<T*>(GetAt(index)); }
};
