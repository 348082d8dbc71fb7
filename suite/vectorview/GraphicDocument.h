#pragma once
// The drawing of a vector view: its display list.

#include "vectorview/VectorDrawable.h"

#include <memory>
#include <vector>

class CGraphicDocument {
public:
    CVectorDrawable* Add(const CVectorDrawable& drawable);
    // Empties the display list.
    void Reset() { m_drawables.clear(); }
    int GetCount() const { return static_cast<int>(m_drawables.size()); }
    const CVectorDrawable& GetAt(int index) const { return *m_drawables[static_cast<std::size_t>(index)]; }
    // Turns the objects drawn so far about the point.
    void TransformBy(double angle, double cx, double cy);

private:
    std::vector<std::unique_ptr<CVectorDrawable>> m_drawables;
};
