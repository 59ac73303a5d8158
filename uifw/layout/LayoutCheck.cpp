/*
 * Looks over a laid-out screen for faults a player would see: text outside its box, controls or
 * siblings that collide, controls off the screen, and things drawn over a popup. Four passes read
 * the same element list and append to one list of faults. They rely on the elements standing in
 * drawing order, so a later element lies over an earlier one. The helpers first reduce an element
 * to what really shows, so hidden or scrolled-out things raise no false alarm.
 */
#include "uifw/layout/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "uifw/layout/PointerTargets.h"
#include "uifw/layout/TextLayout.h"
#include "uifw/popups/Popup.h"
#include "uifw/popups/PopupStack.h"
#include "uifw/widgets/Image.h"
#include "uifw/widgets/Text.h"

namespace uifw {

namespace {

using engine::Rect;

// Rounded for the message only; the checks compare the unrounded values, so 99.6 is reported as
// 100.
std::string PixelsOf(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

std::string SizeText(engine::Vector2 size) { return PixelsOf(size.x) + "x" + PixelsOf(size.y); }

std::string RectText(const Rect& rect) {
    return SizeText({rect.width, rect.height}) + " at (" + PixelsOf(rect.x) + ", " + PixelsOf(rect.y) + ")";
}

bool HasArea(const Rect& rect) { return rect.width > 0 && rect.height > 0; }

// More than the rounding of their edges in common.
bool Clash(const Rect& a, const Rect& b) {
    const Rect common = a.Overlap(b);
    // Both directions must exceed the slack: a shared strip 100 high but no wider than kSlack is
    // mere touching.
    return common.width > LayoutCheck::kSlack && common.height > LayoutCheck::kSlack;
}

// Each edge may stick out by up to kSlack on its own, so a rectangle slightly larger than the
// outer one still counts as inside.
bool Inside(const Rect& inner, const Rect& outer) {
    const float slack = LayoutCheck::kSlack;
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// Where the element can be seen: its rectangle, within its scroll list's viewport.
Rect Visible(const UiElement& element) { return element.clip ? element.rect.Overlap(*element.clip) : element.rect; }

// A control and its own ancestor or descendant overlap by design, so the checks leave such pairs
// out.
bool Related(const engine::GameObject& a, const engine::GameObject& b) {
    return a.transform().IsChildOf(b.transform()) || b.transform().IsChildOf(a.transform());
}

// The block of text as the window draws it: set by the layout, grown with the element.
std::optional<Rect> TextBlock(const UiElement& element) {
    const auto* text = element.object->GetComponent<Text>();
    // Nothing to place when there are no lines or the text is fully transparent. Callers rely on
    // this: a block returned means that element.text is set and has at least one line.
    if (!element.text || element.text->lines.empty() || !text || text->color.a <= 0 || element.alpha <= 0)
        return std::nullopt;
    // A text set at 100x20 on an element scaled by 1.5 and 2 takes up 150x40.
    const engine::Vector2 size{element.text->size.x * element.scale.x, element.text->size.y * element.scale.y};
    return TextLayout::Place(element.rect, size, text->alignment);
}

// What of an element can be seen: a text's ink where the element draws nothing else, else its
// rectangle; none when it draws nothing.
std::optional<Rect> Drawn(const UiElement& element) {
    if (element.kind != UiElement::Kind::Element || element.alpha <= 0 || !HasArea(element.rect)) return std::nullopt;
    const auto* image = element.object->GetComponent<Image>();
    // Something that takes the pointer counts with its whole rectangle even without an image,
    // because that is the area a press lands on.
    if ((image && image->enabled() && image->color.a > 0) || PointerTargets::Takes(*element.object))
        return Visible(element);
    if (const auto block = TextBlock(element)) return element.clip ? block->Overlap(*element.clip) : *block;
    return std::nullopt;
}

// The popup an object lies in, found from the hierarchy and not from the layout, whose order
// is what is being checked.
const Popup* PopupHolding(const engine::GameObject& object) {
    // Starts at the object itself, so a popup's root belongs to its own popup. Disabled popups are
    // passed over and the search goes on upwards.
    for (const engine::Transform* at = &object.transform(); at; at = at->parent())
        if (const auto* popup = at->gameObject().GetComponent<Popup>(); popup && popup->enabled()) return popup;
    return nullptr;
}

bool IsControl(const UiElement& element) {
    return element.kind == UiElement::Kind::Element && HasArea(element.rect) && PointerTargets::Takes(*element.object);
}

}  // namespace

std::string LayoutFault::Describe() const {
    switch (rule) {
        case Rule::TextLeavesBox:
            return "the text of \"" + element + "\" leaves its rectangle: " + detail;
        case Rule::ControlsOverlap:
            return "\"" + element + "\" and \"" + other + "\" overlap: " + detail;
        case Rule::TextOverControl:
            return "the text of \"" + element + "\" is drawn over \"" + other + "\": " + detail;
        case Rule::SiblingsOverlap:
            return "\"" + element + "\" and \"" + other + "\", side by side, overlap: " + detail;
        case Rule::ControlOffScreen:
            return "\"" + element + "\" lies off the screen: " + detail;
        case Rule::PopupUnderOther:
            return "\"" + other + "\" is drawn over the popup \"" + element + "\": " + detail;
    }
    // Reached only by a rule value outside the cases above; there is no default, so a compiler can
    // warn when a new rule lacks its sentence.
    return detail;
}

// The faults come grouped by pass, in this order. One element may appear under several rules.
std::vector<LayoutFault> LayoutCheck::Run(const std::vector<UiElement>& elements, engine::Vector2 screenSize) {
    std::vector<LayoutFault> faults;
    CheckTexts(elements, faults);
    CheckControls(elements, screenSize, faults);
    CheckSiblings(elements, faults);
    CheckDrawingOrder(elements, faults);
    return faults;
}

void LayoutCheck::CheckTexts(const std::vector<UiElement>& elements, std::vector<LayoutFault>& faults) {
    for (const UiElement& element : elements) {
        const auto block = TextBlock(element);
        // Measured against the element's own rectangle and not its viewport, so a text that is
        // merely scrolled out of view is no fault.
        if (!block || Inside(*block, element.rect)) continue;
        std::string said = element.text->lines.front();
        for (std::size_t line = 1; line < element.text->lines.size(); ++line) said += " / " + element.text->lines[line];
        faults.push_back({LayoutFault::Rule::TextLeavesBox, element.object->Path(), "",
                          "\"" + said + "\" at " + std::to_string(element.text->pixelSize) + " px is " +
                              SizeText({block->width, block->height}) + ", its rectangle " +
                              SizeText({element.rect.width, element.rect.height})});
    }
}

void LayoutCheck::CheckControls(const std::vector<UiElement>& elements, engine::Vector2 screenSize,
                                std::vector<LayoutFault>& faults) {
    // Keeps the order of the elements and points into their vector, which the comparison of
    // addresses further down needs. Controls scrolled wholly out of their viewport are left out.
    std::vector<const UiElement*> controls;
    for (const UiElement& element : elements)
        if (IsControl(element) && HasArea(Visible(element))) controls.push_back(&element);
    const Rect screen{0, 0, screenSize.x, screenSize.y};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const UiElement& control = *controls[i];
        // A control in a scroll list may well lie beyond the screen until it is scrolled to, so
        // only unclipped ones are held to it.
        if (!control.clip && !Inside(control.rect, screen))
            faults.push_back({LayoutFault::Rule::ControlOffScreen, control.object->Path(), "",
                              RectText(control.rect) + " on a screen of " + SizeText(screenSize)});
        // Starting after i meets each pair once and never sets a control against itself: three
        // controls give three pairs.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const UiElement& other = *controls[j];
            // Compares what shows through the viewports, so a list item scrolled behind a button
            // outside the list does not clash with it.
            if (Related(*control.object, *other.object) || !Clash(Visible(control), Visible(other))) continue;
            faults.push_back({LayoutFault::Rule::ControlsOverlap, control.object->Path(), other.object->Path(),
                              RectText(Visible(control)) + " and " + RectText(Visible(other))});
        }
    }
    // Texts that the pointer could reach (not under an open popup), drawn after a control.
    for (const UiElement& element : elements) {
        const auto block = TextBlock(element);
        if (!block || !PopupStack::ReachesInput(*element.object)) continue;
        const Rect ink = element.clip ? block->Overlap(*element.clip) : *block;
        // Both pointers lead into the same vector, so a lower address means that the control is
        // drawn before the text. A text drawn earlier lies beneath the control and is not reported
        // here.
        for (const UiElement* control : controls)
            if (control < &element && !Related(*element.object, *control->object) && Clash(ink, Visible(*control)))
                faults.push_back({LayoutFault::Rule::TextOverControl, element.object->Path(), control->object->Path(),
                                  "the text " + RectText(ink) + ", the control " + RectText(Visible(*control))});
    }
}

void LayoutCheck::CheckSiblings(const std::vector<UiElement>& elements, std::vector<LayoutFault>& faults) {
    // Side by side in one parent, unturned (a wheel's sectors turn about its hub), where the
    // pointer could reach them. One that holds the other whole is a backdrop or a cover over it.
    std::map<const engine::Transform*, std::vector<std::pair<const UiElement*, Rect>>> byParent;
    // Elements without a parent are left out, having no siblings to be compared with by this
    // grouping.
    for (const UiElement& element : elements) {
        const auto drawn = Drawn(element);
        const engine::Transform* parent = element.object->transform().parent();
        if (drawn && parent && element.degrees == 0 && PopupStack::ReachesInput(*element.object))
            byParent[parent].emplace_back(&element, *drawn);
    }
    for (const auto& [parent, children] : byParent)
        for (std::size_t i = 0; i < children.size(); ++i)
            for (std::size_t j = i + 1; j < children.size(); ++j) {
                const auto& [first, firstDrawn] = children[i];
                const auto& [second, secondDrawn] = children[j];
                // Only a partial overlap is a fault. Siblings spanning 0 to 100 and 80 to 180
                // across, at the same height, share 20 and are reported if that exceeds the slack;
                // a label wholly within a panel is not.
                if (!Clash(firstDrawn, secondDrawn) || Inside(firstDrawn, secondDrawn) ||
                    Inside(secondDrawn, firstDrawn))
                    continue;
                faults.push_back({LayoutFault::Rule::SiblingsOverlap, first->object->Path(), second->object->Path(),
                                  RectText(firstDrawn) + " and " + RectText(secondDrawn)});
            }
}

// Walks the elements in drawing order and remembers which popups have begun. Each showing element
// is then held against those popups, its own excepted.
void LayoutCheck::CheckDrawingOrder(const std::vector<UiElement>& elements, std::vector<LayoutFault>& faults) {
    // Whatever shows after a popup's first element lies over it, and must be its own or a
    // popup's shown later.
    std::set<const Popup*> drawn;
    // One fault for each popup and intruder: a HUD of twenty elements over a popup is told once,
    // by its first. Elements outside any popup share the null holder.
    std::set<std::pair<const Popup*, const Popup*>> told;
    for (const UiElement& element : elements) {
        const Popup* holder = PopupHolding(*element.object);
        // Before the visibility test, so a popup counts as begun from its first element even if
        // that one draws nothing.
        if (holder) drawn.insert(holder);
        // Only ordinary elements can be skipped as invisible; entries of another kind are taken as
        // showing.
        if (element.kind == UiElement::Kind::Element && !Drawn(element)) continue;
        for (const Popup* popup : drawn) {
            if (popup == holder) continue;
            const auto below = PopupStack::PlaceInStack(*popup);
            // A higher place means shown later. An element of the popup at place 1 may cover the
            // one at place 0, but not the reverse. An element outside any popup is never allowed
            // over one, even one that is not open.
            const auto above = holder ? PopupStack::PlaceInStack(*holder) : std::nullopt;
            // Popups not open yet lie under the open ones.
            const bool allowed = holder && (!below || (above && *above > *below));
            // The pair is recorded only when the overlap is not allowed, as the first test cuts
            // the second short.
            if (allowed || !told.emplace(popup, holder).second) continue;
            faults.push_back({LayoutFault::Rule::PopupUnderOther, popup->gameObject().Path(), element.object->Path(),
                              holder ? "a popup shown before it" : "a HUD or view"});
        }
    }
}

}  // namespace uifw
