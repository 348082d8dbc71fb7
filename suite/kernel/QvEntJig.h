#pragma once
// The logic kernel's drag of components: whether one is running and whether
// its update command has been sent.

class CQvEntJig {
public:
    // Nonzero while the kernel's update command is on its way.
    static int m_bInUpdateCommand;

    class CUpdate {
    public:
        static CUpdate* Instance();
        bool IsDraging() const { return m_dragging; }
        void SetDraging(bool dragging) { m_dragging = dragging; }

    private:
        CUpdate() = default;
        bool m_dragging = false;
    };
};
