#pragma once
// The host's growable array. Access outside 0..length-1 throws
// std::out_of_range instead of running into undefined memory.

#include <algorithm>
#include <stdexcept>
#include <vector>

template <class T>
class AcArray {
public:
    AcArray() = default;
    explicit AcArray(int physicalLength, int growLength = 8)
    {
        (void)growLength;
        m_data.reserve(static_cast<std::size_t>(std::max(physicalLength, 0)));
    }

    int length() const { return static_cast<int>(m_data.size()); }
    int logicalLength() const { return length(); }
    int physicalLength() const { return static_cast<int>(m_data.capacity()); }
    bool isEmpty() const { return m_data.empty(); }

    AcArray& setLogicalLength(int n)
    {
        m_data.resize(static_cast<std::size_t>(std::max(n, 0)));
        return *this;
    }
    AcArray& setPhysicalLength(int n)
    {
        if (n < length())
            m_data.resize(static_cast<std::size_t>(std::max(n, 0)));
        m_data.reserve(static_cast<std::size_t>(std::max(n, 0)));
        return *this;
    }

    int append(const T& value)
    {
        m_data.push_back(value);
        return length() - 1;
    }
    AcArray& append(const AcArray& other)
    {
        m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
        return *this;
    }
    AcArray& insertAt(int index, const T& value)
    {
        if (index < 0 || index > length())
            throw std::out_of_range("AcArray::insertAt");
        m_data.insert(m_data.begin() + index, value);
        return *this;
    }
    AcArray& removeAt(int index)
    {
        m_data.erase(m_data.begin() + static_cast<long>(checked(index)));
        return *this;
    }
    AcArray& removeSubArray(int first, int last)
    {
        if (first < 0 || last < first || last >= length())
            throw std::out_of_range("AcArray::removeSubArray");
        m_data.erase(m_data.begin() + first, m_data.begin() + last + 1);
        return *this;
    }
    AcArray& removeFirst() { return removeAt(0); }
    AcArray& removeLast() { return removeAt(length() - 1); }
    AcArray& removeAll()
    {
        m_data.clear();
        return *this;
    }
    bool remove(const T& value, int start = 0)
    {
        int index = 0;
        if (!find(value, index, start))
            return false;
        removeAt(index);
        return true;
    }

    T& at(int index) { return m_data[checked(index)]; }
    const T& at(int index) const { return m_data[checked(index)]; }
    T& operator[](int index) { return at(index); }
    const T& operator[](int index) const { return at(index); }
    T& first() { return at(0); }
    const T& first() const { return at(0); }
    T& last() { return at(length() - 1); }
    const T& last() const { return at(length() - 1); }
    AcArray& setAt(int index, const T& value)
    {
        at(index) = value;
        return *this;
    }

    bool contains(const T& value, int start = 0) const
    {
        int index = 0;
        return find(value, index, start);
    }
    bool find(const T& value, int& index, int start = 0) const
    {
        for (int i = std::max(start, 0); i < length(); ++i) {
            if (m_data[static_cast<std::size_t>(i)] == value) {
                index = i;
                return true;
            }
        }
        return false;
    }
    int find(const T& value) const
    {
        int index = -1;
        return find(value, index) ? index : -1;
    }
    AcArray& reverse()
    {
        std::reverse(m_data.begin(), m_data.end());
        return *this;
    }

    T* asArrayPtr() { return m_data.data(); }
    const T* asArrayPtr() const { return m_data.data(); }

    bool operator==(const AcArray& other) const { return m_data == other.m_data; }

    auto begin() { return m_data.begin(); }
    auto end() { return m_data.end(); }
    auto begin() const { return m_data.begin(); }
    auto end() const { return m_data.end(); }

private:
    std::size_t checked(int index) const
    {
        if (index < 0 || index >= length())
            throw std::out_of_range("AcArray index");
        return static_cast<std::size_t>(index);
    }

    std::vector<T> m_data;
};
