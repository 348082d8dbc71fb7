#include "vectorview/VectorViewImage.h"

#include "base/QvFile.h"
#include "win/FileReplacement.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

cairo_status_t appendPng(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// The window's view of a display object.
struct Placed {
    double x1, y1, x2, y2, radius;
};

Placed place(const CVectorView& view, const CVectorDrawable& d)
{
    const CVectorViewCoordTran& t = *const_cast<CVectorView&>(view).GetVectorViewCoordTran();
    return Placed{t.ToWindowX(d.x1), t.ToWindowY(d.y1), t.ToWindowX(d.x2), t.ToWindowY(d.y2), d.radius * t.GetScale()};
}

// A zero alpha counts as opaque.
double alphaOf(const Gdiplus::Color& c) { return c.GetA() == 0 ? 1.0 : c.GetA() / 255.0; }

CString svgColour(const Gdiplus::Color& c)
{
    CString text;
    text.Format(L"#%02x%02x%02x", c.GetR(), c.GetG(), c.GetB());
    if (c.GetA() != 0 && c.GetA() != 255)
        text.AppendFormat(L"\" stroke-opacity=\"%.3f", alphaOf(c));
    return text;
}

CString escapeXml(const CString& text)
{
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        const wchar_t ch = text[i];
        switch (ch) {
        case L'&':
            out += L"&amp;";
            break;
        case L'<':
            out += L"&lt;";
            break;
        case L'>':
            out += L"&gt;";
            break;
        case L'"':
            out += L"&quot;";
            break;
        default:
            if (ch >= 0x20 || ch == L'\t')
                out += ch;
        }
    }
    return out;
}

CString svgArc(const Placed& p, const CVectorDrawable& d, const CString& colour)
{
    double sweep = d.endAngle - d.startAngle;
    if (sweep < 0.0)
        sweep += 2.0 * std::numbers::pi;
    CString out;
    if (sweep >= 2.0 * std::numbers::pi - 1e-9 || sweep <= 1e-12) {
        out.Format(L"<circle cx=\"%.2f\" cy=\"%.2f\" r=\"%.2f\" fill=\"none\" stroke=\"%s\"/>\n", p.x1, p.y1, p.radius,
                   colour.GetString());
        return out;
    }
    const double a0 = d.startAngle;
    const double a1 = d.startAngle + sweep;
    out.Format(L"<path d=\"M %.2f %.2f A %.2f %.2f 0 %d 0 %.2f %.2f\" fill=\"none\" stroke=\"%s\"/>\n",
               p.x1 + p.radius * std::cos(a0), p.y1 - p.radius * std::sin(a0), p.radius, p.radius,
               sweep > std::numbers::pi ? 1 : 0, p.x1 + p.radius * std::cos(a1), p.y1 - p.radius * std::sin(a1),
               colour.GetString());
    return out;
}

void clientSize(CVectorView& view, int& width, int& height)
{
    RECT rect;
    view.GetClientRect(&rect);
    width = rect.right - rect.left > 0 ? rect.right - rect.left : 1;
    height = rect.bottom - rect.top > 0 ? rect.bottom - rect.top : 1;
}

void setSource(cairo_t* cr, const Gdiplus::Color& c)
{
    cairo_set_source_rgba(cr, c.GetR() / 255.0, c.GetG() / 255.0, c.GetB() / 255.0, alphaOf(c));
}

} // namespace

CString CVectorViewImage::ToSvg(CVectorView& view)
{
    int width = 0;
    int height = 0;
    clientSize(view, width, height);
    CString svg;
    svg.Format(L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
               L"width=\"%d\" height=\"%d\" viewBox=\"0 0 %d %d\">\n<rect width=\"100%%\" height=\"100%%\" "
               L"fill=\"black\"/>\n",
               width, height, width, height);
    CGraphicDocument& document = *view.GetDocument();
    for (int i = 0; i < document.GetCount(); ++i) {
        const CVectorDrawable& d = document.GetAt(i);
        const Placed p = place(view, d);
        const CString colour = svgColour(d.color);
        CString item;
        if (d.kind == CVectorDrawable::kLine) {
            item.Format(L"<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" stroke=\"%s\"/>\n", p.x1, p.y1, p.x2,
                        p.y2, colour.GetString());
        } else if (d.kind == CVectorDrawable::kArc) {
            item = svgArc(p, d, colour);
        } else {
            CString fill = colour;
            fill.Replace(L"stroke-opacity", L"fill-opacity");
            item.Format(L"<text x=\"%.2f\" y=\"%.2f\" font-family=\"monospace\" font-size=\"%d\" "
                        L"dominant-baseline=\"hanging\" fill=\"%s\" transform=\"rotate(%.3f %.2f %.2f)\">%s</text>\n",
                        p.x1, p.y1, kTextCellHeight - 2, fill.GetString(), -d.rotation * 180.0 / std::numbers::pi, p.x1,
                        p.y1, escapeXml(d.text).GetString());
        }
        svg += item;
    }
    svg += L"</svg>\n";
    return svg;
}

int CVectorViewImage::SaveSvg(CVectorView& view, const CString& path, CString* error)
{
    CString why;
    const int saved = qvcommon::SaveFileContent(path, ToSvg(view), &why);
    if (saved == 0 && error != nullptr)
        *error = why;
    return saved;
}

int CVectorViewImage::SavePng(CVectorView& view, const CString& path, CString* error)
{
    int width = 0;
    int height = 0;
    clientSize(view, width, height);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    cairo_paint(cr);
    cairo_set_line_width(cr, 1.0);
    cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, kTextCellHeight - 2);
    CGraphicDocument& document = *view.GetDocument();
    for (int i = 0; i < document.GetCount(); ++i) {
        const CVectorDrawable& d = document.GetAt(i);
        const Placed p = place(view, d);
        setSource(cr, d.color);
        if (d.kind == CVectorDrawable::kLine) {
            cairo_move_to(cr, p.x1, p.y1);
            cairo_line_to(cr, p.x2, p.y2);
            cairo_stroke(cr);
        } else if (d.kind == CVectorDrawable::kArc) {
            cairo_new_sub_path(cr);
            cairo_arc_negative(cr, p.x1, p.y1, p.radius, -d.startAngle, -d.endAngle);
            cairo_stroke(cr);
        } else {
            cairo_save(cr);
            cairo_translate(cr, p.x1, p.y1);
            cairo_rotate(cr, -d.rotation);
            cairo_move_to(cr, 0.0, kTextCellHeight - 4);
            cairo_show_text(cr, d.text.ToUtf8().c_str());
            cairo_restore(cr);
        }
    }
    cairo_destroy(cr);
    std::string png;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendPng, &png);
    cairo_surface_destroy(surface);
    // Fonts are looked up again for the next picture; nothing stays cached.
    cairo_debug_reset_static_data();
    FcFini();
    CString why = path + L": the picture cannot be made: " + CString::FromUtf8(cairo_status_to_string(status));
    if (status == CAIRO_STATUS_SUCCESS && CFileReplacement::Save(path, png, &why))
        return 1;
    if (error != nullptr)
        *error = why;
    return 0;
}

int CVectorViewImage::Save(HWND window, const CString& path, CString* error)
{
    CVectorView* view = dynamic_cast<CVectorView*>(CWnd::FromHandlePermanent(window));
    if (view == nullptr || path.IsEmpty()) {
        if (error != nullptr)
            *error = view == nullptr ? L"the window holds no vector view" : L"no file named";
        return 0;
    }
    CString extension = path.Right(4);
    return extension.MakeLower() == L".png" ? SavePng(*view, path, error) : SaveSvg(*view, path, error);
}
