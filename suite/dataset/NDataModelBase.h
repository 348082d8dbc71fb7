#pragma once
// The root of the dataset library's models.

// Column types of a dataset. Every cell is held as text whatever its type.
enum FieldType : int {
    ftUnknown = 0,
    ftInteger = 3,
    ftFloat = 5,
    ftString = 15,
};

class NDataModelBase {
public:
    NDataModelBase() = default;
    virtual ~NDataModelBase();

    NDataModelBase(const NDataModelBase&) = delete;
    NDataModelBase& operator=(const NDataModelBase&) = delete;
};
