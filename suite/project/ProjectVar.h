#pragma once
// The project's settings. Only the guard that keeps the suite's own
// database reactors quiet for a scope is offered; it has nothing to quiet
// here.

class CProjectVar {
public:
    class CDbReactorHide {
    public:
        CDbReactorHide() = default;
        ~CDbReactorHide() = default;
        CDbReactorHide(const CDbReactorHide&) = delete;
        CDbReactorHide& operator=(const CDbReactorHide&) = delete;
    };
};
