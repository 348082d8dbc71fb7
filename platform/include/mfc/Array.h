#pragma once
// MFC's CArray: a growable array whose element access outside 0..size-1
// throws CInvalidArgException*, as MFC's release build does.

#include "mfc/Exception.h"
#include "win/WinTypes.h"

#include <algorithm>
#include <vector>

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray {
public:
    CArray() = default;
    virtual ~CArray() = default;
    CArray(const CArray&) = default;
    CArray& operator=(const CArray&) = default;

    int GetSize() const { return static_cast<int>(m_data.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_data.empty(); }

    void SetSize(int newSize, int growBy = -1)
    {
        (void)growBy;
        if (newSize < 0)
            AfxThrowInvalidArgException();
        m_data.resize(static_cast<std::size_t>(newSize));
    }
    void RemoveAll() { m_data.clear(); }
    void FreeExtra() { m_data.shrink_to_fit(); }

    const TYPE& GetAt(int index) const { return m_data[checked(index)]; }
    TYPE& GetAt(int index) { return m_data[checked(index)]; }
    void SetAt(int index, ARG_TYPE value) { m_data[checked(index)] = value; }
    TYPE& ElementAt(int index) { return m_data[checked(index)]; }
    const TYPE& ElementAt(int index) const { return m_data[checked(index)]; }
    TYPE& operator[](int index) { return m_data[checked(index)]; }
    const TYPE& operator[](int index) const { return m_data[checked(index)]; }
    const TYPE* GetData() const { return m_data.data(); }
    TYPE* GetData() { return m_data.data(); }

    void SetAtGrow(int index, ARG_TYPE value)
    {
        if (index < 0)
            AfxThrowInvalidArgException();
        if (index >= GetSize())
            m_data.resize(static_cast<std::size_t>(index) + 1);
        m_data[static_cast<std::size_t>(index)] = value;
    }
    int Add(ARG_TYPE value)
    {
        m_data.push_back(value);
        return GetSize() - 1;
    }
    int Append(const CArray& other)
    {
        const int first = GetSize();
        m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
        return first;
    }
    void Copy(const CArray& other) { m_data = other.m_data; }

    void InsertAt(int index, ARG_TYPE value, int count = 1)
    {
        if (index < 0 || count < 0)
            AfxThrowInvalidArgException();
        if (index >= GetSize())
            m_data.resize(static_cast<std::size_t>(index));
        m_data.insert(m_data.begin() + index, static_cast<std::size_t>(count), value);
    }
    void RemoveAt(int index, int count = 1)
    {
        if (index < 0 || count < 0 || index + count > GetSize())
            AfxThrowInvalidArgException();
        m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
    }

    auto begin() { return m_data.begin(); }
    auto end() { return m_data.end(); }
    auto begin() const { return m_data.begin(); }
    auto end() const { return m_data.end(); }

private:
    std::size_t checked(int index) const
    {
        if (index < 0 || index >= GetSize())
            AfxThrowInvalidArgException();
        return static_cast<std::size_t>(index);
    }

    std::vector<TYPE> m_data;
};
