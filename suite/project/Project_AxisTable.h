#pragma once
// The names of the project's axis-table fields.

class CProject_AxisTable {
public:
    class CFieldInfo {
    public:
        static constexpr const wchar_t* id = L"id";
        static constexpr const wchar_t* name = L"name";
        static constexpr const wchar_t* axisxml = L"axisxml";
    };
};
