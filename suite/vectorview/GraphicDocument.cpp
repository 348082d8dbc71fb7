#include "vectorview/GraphicDocument.h"

CVectorDrawable* CGraphicDocument::Add(const CVectorDrawable& drawable)
{
    m_drawables.push_back(std::make_unique<CVectorDrawable>(drawable));
    return m_drawables.back().get();
}

void CGraphicDocument::TransformBy(double angle, double cx, double cy)
{
    for (auto& drawable : m_drawables)
        drawable->Rotate(angle, cx, cy);
}
