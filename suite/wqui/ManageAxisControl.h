#pragma once
// The suite's axis-control service: the axis module hands it three
// callbacks (rebuild the floating axis symbols, install and remove their
// window-message filter), which the suite's other modules run through it.

class CManageAxisControl {
public:
    using Callback = void (*)();

    // The service, made when missing.
    static CManageAxisControl* Instance();
    // Nonzero while the service exists.
    static int CheckInstance();
    // Ends the service (its library unloads); the next Instance makes a new one.
    static void DestroyInstance();

    // Each keeps one callback, replacing the one before.
    int RegistReBuildAmCallBack(Callback callback);
    int RegistLoadAmCallBack(Callback callback);
    int RegistUnLoadAmCallBack(Callback callback);
    void UnRegistReBuildAmCallBack();
    void UnRegistLoadAmCallBack();
    void UnRegistUnLoadAmCallBack();

    // Run the callback when one is registered; 1 when it ran.
    int ReBuildAm() const;
    int LoadAm() const;
    int UnLoadAm() const;
    int RegisteredCount() const;

private:
    CManageAxisControl() = default;
    static int Run(Callback callback);

    Callback m_rebuild = nullptr;
    Callback m_load = nullptr;
    Callback m_unload = nullptr;
};
