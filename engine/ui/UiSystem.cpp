/*
 * Lays out the root canvases, hit-tests them, builds their draw list and turns input events into
 * calls on UiBehaviour hooks. Input enters through Route, which raycasts to a Graphic and then
 * climbs its parents to a component that handles the event. The entries in pointers_ tie a press
 * to its later moves and release, while selected_ decides who gets text and keys. Layout, raycasts
 * and drawing share the sorted list from roots(), lowest sort order first. Raycasts and
 * CollectDrawList read the rects as they stand, so UpdateLayout has to run before them.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>

namespace engine::ui {

namespace {

// Within one object the first matching component in component order wins. A disabled one is passed
// over, so the search can go on to a parent.
template <class Pred> UiBehaviour* findHandler(GameObject* from, Pred pred) {
    for (GameObject* g = from; g; g = g->parentObject())
        for (auto& c : g->components())
            if (auto* b = dynamic_cast<UiBehaviour*>(c.get()); b && b->isActiveAndEnabled() && pred(b))
                return b;
    return nullptr;
}

UiBehaviour* clickHandler(GameObject* g) {
    return g ? findHandler(g, [](UiBehaviour* b) { return b->HandlesClick(); }) : nullptr;
}

// The mask flag in parts() spares most nodes the casts; a RectMask2D that is present but disabled
// does not clip.
bool masks(const RectTransform* rt) {
    if (!rt->parts().mask) return false;
    for (uint16_t i : rt->parts().ui)
        if (auto* m = dynamic_cast<const RectMask2D*>(rt->partAt(i)); m && m->enabled()) return true;
    return false;
}

// A root canvas can sit below ordinary objects, so the group state of its ancestors has to be the
// starting point of the walk.
GroupState baseState(const Canvas* canvas) {
    const GameObject* parent = canvas->gameObject()->parentObject();
    return parent ? GroupStateOf(parent) : GroupState{};
}

// Top down, each node's screen rect worked out once from its parent's. With `firstOnly` the
// walk stops at the topmost hit.
bool collectHits(GameObject* g, const RectTransform::ScreenMap& parentMap, Vector2 p, GroupState state,
                 std::vector<Graphic*>& out, bool firstOnly) {
    if (!g->activeInHierarchy() || g->markedForDestroy()) return false;
    RectTransform* rt = RectTransform::Of(g);
    if (!rt) return false;
    state = ApplyGroups(g, state);
    const RectTransform::ScreenMap map = rt->ScreenMapUnder(parentMap);
    const Rect screen = map.screenRect();
    // A point outside a mask rules out the whole subtree. Without a mask the walk goes on, because
    // children may reach beyond their parent's rect.
    if (masks(rt) && !screen.Contains(p)) return false;
    // Later siblings draw over earlier ones, and children over their parent. The walk therefore
    // runs in reverse and takes the children before the node's own graphics, which puts the
    // topmost hit first in out.
    auto& kids = g->transform()->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (collectHits((*it)->gameObject(), map, p, state, out, firstOnly) && firstOnly) return true;
    // Tested only after the children: each child works out its own state in its own call, so this
    // node's result stops only its own graphics.
    if (!state.blocksRaycasts || state.alpha <= 0.f) return false;
    auto& graphics = rt->parts().graphics;
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        auto* gr = rt->partAt<Graphic>(*it);
        if (gr->enabled() && gr->raycastTarget && gr->Raycast(p, screen)) {
            out.push_back(gr);
            if (firstOnly) return true;
        }
    }
    // With firstOnly off the result is false even when hits were added; callers read out instead.
    return false;
}

void collectDraws(GameObject* g, const RectTransform::ScreenMap& parentMap, GroupState state, Rect clip,
                  bool clipped, std::vector<UiDrawItem>& out) {
    if (!g->activeInHierarchy()) return;
    RectTransform* rt = RectTransform::Of(g);
    if (!rt) return;
    state = ApplyGroups(g, state);
    const RectTransform::ScreenMap map = rt->ScreenMapUnder(parentMap);
    const Rect screen = map.screenRect();
    if (masks(rt)) {
        // Nested masks narrow the clip: x from 0 to 100 inside x from 50 to 200 leaves 50 to 100.
        // The first mask replaces the clip, since the incoming rect means nothing while clipped is
        // false.
        clip = clipped ? clip.Intersect(screen) : screen;
        clipped = true;
    }
    // A fully transparent node adds no items, but its children are still visited with their own
    // state.
    if (state.alpha > 0.f)
        for (uint16_t i : rt->parts().graphics) {
            auto* gr = rt->partAt<Graphic>(i);
            if (!gr->enabled()) continue;
            UiDrawItem item;
            item.node = g;
            item.screenRect = screen;
            item.clip = clip;
            item.clipped = clipped;
            item.color = gr->color;
            // Group alpha multiplies the graphic's own: 0.8 in a group at 0.5 draws at 0.4.
            item.color.a *= state.alpha;
            if (auto* img = dynamic_cast<Image*>(gr)) {
                item.kind = UiDrawItem::Kind::Image;
                item.sprite = img->sprite;
                item.imageType = img->type;
                item.fillMethod = img->fillMethod;
                item.fillAmount = img->fillAmount();
            } else if (auto* text = dynamic_cast<Text*>(gr)) {
                item.kind = UiDrawItem::Kind::Text;
                // Points into the Text's cached lines rather than copying them, so the draw list
                // must be used before the text or its rect changes.
                item.lines = &text->DrawnLines();
                item.fontSize = text->fontSize;
                item.alignment = text->alignment;
            } else {
                // Graphics that are neither Image nor Text have no item kind here and are left
                // out.
                continue;
            }
            out.push_back(item);
        }
    // Children follow their parent's graphics, so the list runs back to front.
    for (Transform* child : g->transform()->children())
        collectDraws(child->gameObject(), map, state, clip, clipped, out);
}

// What the layout pass reads below a node, in its order: active children with a rect.
bool addTree(const RectTransform* rt, LayoutInputs& out) {
    bool known = rt->AddLayoutInputs(out);
    for (const Transform* child : rt->transform()->children()) {
        const GameObject* g = child->gameObject();
        if (!g->activeInHierarchy()) continue;
        // The recursive call stands before && on purpose: the other way round, one unknown
        // component would stop the later subtrees from adding their words.
        if (const RectTransform* r = RectTransform::Of(g)) known = addTree(r, out) && known;
    }
    // Without this mark a grandchild moved up to be its parent's next sibling would leave the same
    // words in the same order, and the change would go unnoticed.
    out.Add(0xFFFFFFFFu); // end of the children
    return known;
}

} // namespace

UiSystem::UiSystem(World& world) : world_(world) {
    world.GetSystem<InputSystem>().applied.Add([this](const InputEvent& e) { Route(e); });
}

UiSystem::~UiSystem() = default;

UiSystem& UiSystem::AddTo(World& world) {
    // Fetched first because the constructor hooks Route onto this system's applied event.
    world.GetSystem<InputSystem>();
    return *world.AddSystem<UiSystem>(world);
}

UiSystem* UiSystem::Current() {
    World* w = World::CurrentOrNull();
    return w ? w->FindSystem<UiSystem>() : nullptr;
}

template <class F> void UiSystem::guard(const char* what, F&& fn) {
    // The label, such as "UI click", is built inside the lambda, so a call that never asks for it
    // makes no string.
    GuardedCall(std::forward<F>(fn), [what] { return std::string("UI ") + what; });
}

// ---------------------------------------------------------------- canvases and layout

void UiSystem::AddCanvas(Canvas* canvas) {
    // Removing first keeps a canvas that is added twice from being listed twice.
    RemoveCanvas(canvas);
    canvases_.emplace_back(canvas);
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    // Handles whose canvas is gone are dropped along the way.
    std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return !h || h.Get() == canvas; });
}

const std::vector<UiSystem::Root>& UiSystem::roots() const {
    // The list's key: the root canvases as they are now, and their sort orders.
    std::vector<uint32_t>& key = keyScratch_;
    // Three words per canvas: index, generation and sort order. The generation tells a new canvas
    // from an old one that had the same index, and a changed sortOrder alone is enough to sort
    // again.
    key.clear();
    for (auto& h : canvases_)
        if (Canvas* c = h.Get(); c && c->isActiveAndEnabled() && c->rectTransform() && c->isRootCanvas()) {
            key.push_back(c->Id().index);
            key.push_back(c->Id().generation);
            key.push_back(static_cast<uint32_t>(c->sortOrder));
        }
    if (key == rootsKey_ && roots_.size() * 3 == key.size()) return roots_;
    rootsKey_ = key;
    std::vector<Canvas*> sorted;
    for (std::size_t i = 0; i < key.size(); i += 3)
        sorted.push_back(static_cast<Canvas*>(Object::Resolve({key[i], key[i + 1]})));
    std::stable_sort(sorted.begin(), sorted.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortOrder != b->sortOrder) return a->sortOrder < b->sortOrder;
        // Equal sort orders fall back to creation order, so the later canvas ends up on top.
        return a->creationOrder() < b->creationOrder();
    });
    std::vector<Root> next;
    next.reserve(sorted.size());
    for (Canvas* c : sorted) {
        // A canvas that was already listed keeps its Root, and with it the recorded inputs and
        // settled flag; reordering alone does not force a new layout pass.
        auto old =
            std::find_if(roots_.begin(), roots_.end(), [&](const Root& r) { return r.canvas.Get() == c; });
        if (old != roots_.end())
            next.push_back(std::move(*old));
        else
            next.push_back(Root{c, {}, false});
    }
    roots_ = std::move(next);
    return roots_;
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<Canvas*> out;
    for (const Root& r : roots())
        out.push_back(r.canvas.Get());
    return out;
}

// Writes down what a layout pass of this canvas depends on. A false result means some component
// could not list its settings, and layOut then never skips the canvas.
bool UiSystem::gatherInputs(const RectTransform* rt, LayoutInputs& out) const {
    // A root canvas fits itself to the screen first.
    out.Add(Screen::width());
    out.Add(Screen::height());
    if (const Canvas* c = rt->canvasHere()) out.Add(c->scaleFactor());
    Vector3 s = rt->transform()->localScale();
    out.Add(s.x);
    out.Add(s.y);
    out.Add(s.z);
    return addTree(rt, out);
}

void UiSystem::layOut(Root& root) {
    Canvas* canvas = root.canvas.Get();
    RectTransform* rt = canvas ? canvas->rectTransform() : nullptr;
    if (!rt) return;
    scratch_.words.clear();
    const bool known = gatherInputs(rt, scratch_);
    // Skips the pass only if the last one was settled and nothing it read has changed since.
    if (known && root.settled && scratch_.words == root.inputs.words) return;
    LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    ++layoutPasses_;
    // A pass that moved anything may move more in the next (a fitter's size reaching its
    // parent group): it runs again until one changes nothing.
    root.inputs.words.clear();
    const bool knownAfter = gatherInputs(rt, root.inputs);
    // Compares the inputs from before and after the pass. If a fitter grows from 100 to 120, the
    // lists differ and settled stays false; the next call starts at 120, changes nothing and
    // settles; the one after that is skipped. There is one pass per call, so a chain of dependent
    // sizes can take several calls.
    root.settled = known && knownAfter && root.inputs.words == scratch_.words;
}

// Forces one pass on each root whatever its inputs are. Clearing settled makes the next
// UpdateLayout run a pass too, since this one recorded no inputs.
void UiSystem::RebuildLayout() {
    // Called for its side effect: it brings roots_ up to date before the loop.
    roots();
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (Canvas* c = roots_[i].canvas.Get()) {
            LayoutRebuilder::ForceRebuildLayoutImmediate(c->rectTransform());
            ++layoutPasses_;
            roots_[i].settled = false;
        }
}

void UiSystem::UpdateLayout() {
    roots();
    for (std::size_t i = 0; i < roots_.size(); ++i)
        layOut(roots_[i]);
}

void UiSystem::LateUpdate() {
    UpdateLayout();
}

void UiSystem::OnSceneUnloading(Scene&) {
    // Presses in progress are forgotten, so a later move or release of those pointers finds no
    // entry and does nothing.
    pointers_.clear();
}

void UiSystem::layoutBeforeInput() {
    int64_t frame = world_.time().frameCount;
    // Only the first call in a frame lays out. With three events in frame 10, the second and third
    // hit-test against the rects left by the first, even if a hook has changed something in
    // between.
    if (frame == inputLayoutFrame_) return;
    inputLayoutFrame_ = frame;
    UpdateLayout();
}

// ---------------------------------------------------------------- raycasts

std::vector<Graphic*> UiSystem::RaycastAll(Vector2 screen) {
    std::vector<Graphic*> out;
    auto canvases = RootCanvases();
    // The list is sorted bottom to top, so it is walked backwards to meet the topmost canvas
    // first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        collectHits((*it)->gameObject(), (*it)->rectTransform()->RootScreenMap(), screen, baseState(*it), out,
                    false);
    return out;
}

Graphic* UiSystem::Raycast(Vector2 screen) {
    std::vector<Graphic*> out;
    auto canvases = RootCanvases();
    // Stops at the first canvas with a hit; canvases below it are not tested.
    for (auto it = canvases.rbegin(); it != canvases.rend() && out.empty(); ++it)
        collectHits((*it)->gameObject(), (*it)->rectTransform()->RootScreenMap(), screen, baseState(*it), out,
                    true);
    return out.empty() ? nullptr : out.front();
}

bool UiSystem::IsPointerOverUI(Vector2 screen) {
    return Raycast(screen) != nullptr;
}

bool UiSystem::IsPointerOverGameObject() {
    if (IsPointerOverUI(Input::mousePosition())) return true;
    for (const Touch& t : Input::touches())
        if (IsPointerOverUI(t.position)) return true;
    return false;
}

std::vector<UiDrawItem> UiSystem::CollectDrawList() const {
    std::vector<UiDrawItem> out;
    for (Canvas* c : RootCanvases())
        collectDraws(c->gameObject(), c->rectTransform()->RootScreenMap(), baseState(c), {}, false, out);
    return out;
}

// ---------------------------------------------------------------- selection

GameObject* UiSystem::currentSelectedGameObject() const {
    UiBehaviour* s = selected_.Get();
    return s ? s->gameObject() : nullptr;
}

void UiSystem::SetSelectedGameObject(GameObject* object) {
    UiBehaviour* target = nullptr;
    if (object)
        for (auto& c : object->components())
            if (auto* b = dynamic_cast<UiBehaviour*>(c.get()); b && b->AcceptsSelection()) {
                target = b;
                break;
            }
    // Null, or an object without a component that accepts selection, clears the selection.
    Select(target);
}

void UiSystem::Select(UiBehaviour* control) {
    UiBehaviour* old = selected_.Get();
    if (old == control) return;
    // Stored before the hooks run, so OnDeselect already sees the new selection. If that hook
    // selects something else, the check below skips OnSelect for a control that is no longer
    // selected.
    selected_ = control;
    if (old) guard("deselect", [&] { old->OnDeselect(); });
    if (control && selected_.Get() == control) guard("select", [&] { control->OnSelect(); });
}

// ---------------------------------------------------------------- routing

void UiSystem::Route(const InputEvent& e) {
    switch (e.type) {
    case InputEventType::PointerDown:
        // The mouse is pointer -1 and only button 0 presses; for touches, e.button carries the
        // finger id.
        if (e.button == 0) pointerDown(-1, e.position);
        break;
    case InputEventType::PointerUp:
        if (e.button == 0) pointerUp(-1, e.position, false);
        break;
    case InputEventType::PointerMove:
        pointerMove(-1, e.position);
        break;
    case InputEventType::TouchBegan:
        pointerDown(e.button, e.position);
        break;
    case InputEventType::TouchMoved:
        pointerMove(e.button, e.position);
        break;
    case InputEventType::TouchEnded:
    case InputEventType::TouchCanceled:
        pointerUp(e.button, e.position, e.type == InputEventType::TouchCanceled);
        break;
    case InputEventType::Scroll: {
        layoutBeforeInput();
        // Scroll goes to whatever is under the mouse, not to the selected control.
        Graphic* hit = Raycast(Input::mousePosition());
        UiBehaviour* h =
            hit ? findHandler(hit->gameObject(), [](UiBehaviour* b) { return b->HandlesScroll(); }) : nullptr;
        if (h) guard("scroll", [&] { h->OnScroll(e.delta); });
        break;
    }
    case InputEventType::Text:
        if (UiBehaviour* s = selected_.Get()) guard("text input", [&] { s->OnTextInput(e.text); });
        break;
    case InputEventType::KeyDown:
        if (UiBehaviour* s = selected_.Get()) guard("key", [&] { s->OnKeyDown(e.name); });
        break;
    default:
        break;
    }
}

void UiSystem::pointerDown(int id, Vector2 p) {
    layoutBeforeInput();
    Pointer& ptr = pointers_[id];
    // Starts from a blank entry, so nothing from an earlier press with this id carries over.
    ptr = Pointer{};
    ptr.pressed = true;
    ptr.pressPosition = ptr.lastPosition = p;
    Graphic* hit = Raycast(p);
    GameObject* go = hit ? hit->gameObject() : nullptr;
    lastPressHit_ = go;
    // The two roles are searched separately and may land on different components: a button inside
    // a draggable list takes the click while the list takes the drag, and both get OnPointerDown.
    UiBehaviour* click = clickHandler(go);
    UiBehaviour* drag = go ? findHandler(go, [](UiBehaviour* b) { return b->HandlesDrag(); }) : nullptr;
    ptr.click = click;
    ptr.drag = drag;
    // Pressing empty space, or a control that does not accept selection, deselects the current
    // one.
    Select(click && click->AcceptsSelection() ? click : nullptr);
    PointerEventData data{id, p, p, {}, false};
    if (click) guard("pointer down", [&] { click->OnPointerDown(data); });
    if (drag && drag != click && ptr.drag) guard("pointer down", [&] { drag->OnPointerDown(data); });
    if (drag && ptr.drag && drag->DragsAtOnce()) {
        Pointer& again = pointers_[id];
        again.dragging = true;
        // When another component takes the drag at once, the press can no longer end in a click.
        if (again.click.Get() != drag) again.click.Reset();
        data.dragging = true;
        guard("begin drag", [&] { drag->OnBeginDrag(data); });
    }
}

void UiSystem::pointerMove(int id, Vector2 p) {
    auto it = pointers_.find(id);
    // Moves without a press are ignored; there are no hover events.
    if (it == pointers_.end() || !it->second.pressed) return;
    layoutBeforeInput();
    Pointer& ptr = it->second;
    PointerEventData data{id, p, ptr.pressPosition, p - ptr.lastPosition, ptr.dragging};
    // Updated even below the threshold or without a drag target, so the next delta covers just the
    // newest step.
    ptr.lastPosition = p;
    UiBehaviour* drag = ptr.drag.Get();
    if (!drag) return;
    if (!ptr.dragging) {
        if ((p - ptr.pressPosition).Magnitude() < kDragThreshold) return;
        ptr.dragging = true;
        data.dragging = true;
        // For a press at x = 100, a move to 103 that stays under the threshold and one to 112 that
        // passes it, the first drag reports 12, not 9.
        data.delta = p - ptr.pressPosition; // the movement under the threshold counts too
        // Once a drag starts, a different click target is released and loses its click. A
        // component that has both roles keeps it and can still be clicked on release.
        if (UiBehaviour* click = ptr.click.Get(); click && click != drag) {
            ptr.click.Reset();
            guard("pointer up", [&] { click->OnPointerUp(data); });
        }
        guard("begin drag", [&] { drag->OnBeginDrag(data); });
    }
    guard("drag", [&] { drag->OnDrag(data); });
}

void UiSystem::pointerUp(int id, Vector2 p, bool cancelled) {
    auto it = pointers_.find(id);
    if (it == pointers_.end() || !it->second.pressed) return;
    // A release at a new position first counts as a move, so the drag ends where the pointer did
    // and may even start here. The hooks this runs can change pointers_, hence the second lookup.
    if (!(p == it->second.lastPosition)) pointerMove(id, p);
    it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Copied and erased before any hook runs, so the release is handled once and the hooks below
    // cannot disturb its data.
    Pointer ptr = it->second;
    pointers_.erase(it);
    PointerEventData data{id, p, ptr.pressPosition, {}, ptr.dragging};
    // Each release clears the last click; it is set again only if this one ends in a click on a
    // control that counts.
    lastClick_.Reset();
    lastClickId_ = {};
    UiBehaviour* click = ptr.click.Get();
    if (click) guard("pointer up", [&] { click->OnPointerUp(data); });
    if (UiBehaviour* drag = ptr.drag.Get(); drag && ptr.dragging)
        guard("end drag", [&] { drag->OnEndDrag(data); });
    // Read again because the hooks above may have destroyed the component.
    click = ptr.click.Get();
    if (cancelled || !click) return;
    Graphic* hit = Raycast(p);
    // A click needs press and release to resolve to the same handler, not the same graphic:
    // pressing a button's label and releasing on its image still counts.
    if (clickHandler(hit ? hit->gameObject() : nullptr) != click) return;
    auto* control = dynamic_cast<ui::Selectable*>(click);
    // A Selectable that is not interactable still gets OnPointerClick but is not recorded. The
    // record is made before the hook, which may destroy the object.
    if (!control || control->IsInteractable()) {
        lastClick_ = click->gameObject();
        lastClickId_ = click->gameObject()->Id();
        ++clickCount_;
    }
    guard("click", [&] { click->OnPointerClick(data); });
}

// ---------------------------------------------------------------- static facade

bool EventSystem::IsPointerOverGameObject() {
    // Without a current world or a UiSystem in it, the facade answers false or null, and setting
    // the selection does nothing.
    UiSystem* ui = UiSystem::Current();
    return ui && ui->IsPointerOverGameObject();
}

bool EventSystem::IsPointerOverUI(Vector2 screen) {
    UiSystem* ui = UiSystem::Current();
    return ui && ui->IsPointerOverUI(screen);
}

GameObject* EventSystem::currentSelectedGameObject() {
    UiSystem* ui = UiSystem::Current();
    return ui ? ui->currentSelectedGameObject() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    if (UiSystem* ui = UiSystem::Current()) ui->SetSelectedGameObject(object);
}

} // namespace engine::ui
