/*
 * Collects raw input events in a queue and turns them into the state that game code reads during a
 * frame. The feeding calls only append to the queue. InputSystem::ApplyInput then calls BeginFrame
 * to drop the one-frame data, takes the queue, and passes each event to Apply before telling the
 * listeners. Queue, flags, touches, keys and axes live in one static State that the static Input
 * methods share. Nothing here takes a lock, so feeding, applying and reading have to happen on one
 * thread.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace engine {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // Works byte by byte. The cast to unsigned char is needed because tolower is undefined for
    // negative values, which bytes above 127 can be as plain char.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

struct State {
    std::vector<InputEvent> queue;
    Vector2 mouse;
    Vector2 mouseDelta;
    Vector2 scroll;
    // Held lasts from press to release, while down and up are cleared by BeginFrame. All three are
    // indexed by button 0 to 2, so check validButton before indexing.
    bool held[3] = {false, false, false};
    bool down[3] = {false, false, false};
    bool up[3] = {false, false, false};
    std::vector<Touch> touches;
    std::set<std::string> keysHeld;
    std::set<std::string> keysDown;
    std::set<std::string> keysUp;
    std::map<std::string, float> axes;
    std::string typed;
};

State& state() {
    static State s;
    return s;
}

bool validButton(int b) {
    return b >= 0 && b < 3;
}

// Each side counts once however many of its keys are held, because of the breaks: "d" with "right"
// gives 1, and "d" with "a" gives 0.
float keyAxis(const State& s, std::initializer_list<const char*> plus,
              std::initializer_list<const char*> minus) {
    float v = 0.f;
    for (const char* k : plus)
        if (s.keysHeld.count(k)) {
            v += 1.f;
            break;
        }
    for (const char* k : minus)
        if (s.keysHeld.count(k)) {
            v -= 1.f;
            break;
        }
    return v;
}

// The pointer goes into the touches vector, so it must not be kept across a push_back or an erase.
Touch* findTouch(int id) {
    for (auto& t : state().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

InputEvent make(InputEventType type) {
    InputEvent e;
    e.type = type;
    return e;
}

} // namespace

Vector2 Input::mousePosition() {
    return state().mouse;
}
Vector2 Input::mouseDelta() {
    return state().mouseDelta;
}
bool Input::GetMouseButton(int b) {
    return validButton(b) && state().held[b];
}
bool Input::GetMouseButtonDown(int b) {
    return validButton(b) && state().down[b];
}
bool Input::GetMouseButtonUp(int b) {
    return validButton(b) && state().up[b];
}
Vector2 Input::mouseScrollDelta() {
    return state().scroll;
}
int Input::touchCount() {
    return static_cast<int>(state().touches.size());
}
const std::vector<Touch>& Input::touches() {
    return state().touches;
}
Touch Input::GetTouch(int index) {
    auto& t = state().touches;
    // An index out of range gives a default Touch, which reads as finger 0 in phase Began, so
    // callers should check touchCount first.
    if (index < 0 || index >= static_cast<int>(t.size())) return {};
    return t[static_cast<std::size_t>(index)];
}
bool Input::GetKey(std::string_view name) {
    return state().keysHeld.count(lower(name)) > 0;
}
bool Input::GetKeyDown(std::string_view name) {
    return state().keysDown.count(lower(name)) > 0;
}
void Input::ConsumeKeyDown(std::string_view name) {
    // The key stays in keysHeld, so GetKey still reports it, and a repeated KeyDown does not bring
    // the press back before the key is released.
    state().keysDown.erase(lower(name));
}
bool Input::GetKeyUp(std::string_view name) {
    return state().keysUp.count(lower(name)) > 0;
}
bool Input::anyKey() {
    auto& s = state();
    return !s.keysHeld.empty() || s.held[0] || s.held[1] || s.held[2];
}
bool Input::anyKeyDown() {
    auto& s = state();
    return !s.keysDown.empty() || s.down[0] || s.down[1] || s.down[2];
}

float Input::GetAxis(std::string_view name) {
    const State& s = state();
    std::string n = lower(name);
    // These three return raw frame movement, without the clamp below.
    if (n == "mouse x") return s.mouseDelta.x;
    if (n == "mouse y") return s.mouseDelta.y;
    if (n == "mouse scrollwheel") return s.scroll.y;
    float v = 0.f;
    // An axis that was never set counts as 0. A stored 0.5 on "horizontal" with "d" held sums to
    // 1.5 and is clamped to 1.
    if (auto it = s.axes.find(n); it != s.axes.end()) v = it->second;
    if (n == "horizontal") v += keyAxis(s, {"d", "right"}, {"a", "left"});
    if (n == "vertical") v += keyAxis(s, {"w", "up"}, {"s", "down"});
    return Mathf::Clamp(v, -1.f, 1.f);
}

const std::string& Input::inputString() {
    return state().typed;
}

void Input::Queue(InputEvent e) {
    // Names are lowered here once, because Apply stores them as they are and the reads look them
    // up in lower case.
    if (!e.name.empty() && e.type != InputEventType::Text) e.name = lower(e.name);
    state().queue.push_back(std::move(e));
}
namespace {
// A pointer or touch event; `button` is the mouse button or the finger id.
InputEvent at(InputEventType type, Vector2 p, int button = 0) {
    InputEvent e = make(type);
    e.position = p;
    e.button = button;
    return e;
}
} // namespace

void Input::PointerDown(Vector2 p, int button) {
    Queue(at(InputEventType::PointerDown, p, button));
}
void Input::PointerUp(Vector2 p, int button) {
    Queue(at(InputEventType::PointerUp, p, button));
}
void Input::PointerMove(Vector2 p) {
    Queue(at(InputEventType::PointerMove, p));
}
void Input::TouchBegan(int id, Vector2 p) {
    Queue(at(InputEventType::TouchBegan, p, id));
}
void Input::TouchMoved(int id, Vector2 p) {
    Queue(at(InputEventType::TouchMoved, p, id));
}
void Input::TouchEnded(int id, Vector2 p) {
    Queue(at(InputEventType::TouchEnded, p, id));
}
void Input::KeyDown(std::string_view name) {
    InputEvent e = make(InputEventType::KeyDown);
    e.name = std::string(name);
    Queue(std::move(e));
}
void Input::KeyUp(std::string_view name) {
    InputEvent e = make(InputEventType::KeyUp);
    e.name = std::string(name);
    Queue(std::move(e));
}
void Input::TypeText(std::string_view text) {
    InputEvent e = make(InputEventType::Text);
    e.text = std::string(text);
    Queue(std::move(e));
}
void Input::Scroll(Vector2 delta) {
    InputEvent e = make(InputEventType::Scroll);
    e.delta = delta;
    Queue(std::move(e));
}
void Input::SetAxis(std::string_view name, float value) {
    InputEvent e = make(InputEventType::Axis);
    e.name = std::string(name);
    e.value = value;
    Queue(std::move(e));
}
std::size_t Input::queuedCount() {
    return state().queue.size();
}

void Input::Reset() {
    // Replaces the queue along with the state, so events still waiting are lost too.
    state() = State{};
}

std::vector<InputEvent> Input::TakeQueue() {
    std::vector<InputEvent> out;
    // The swap leaves the shared queue empty, so an event queued by a listener during dispatch
    // waits for the next frame and does not disturb the loop over this batch.
    out.swap(state().queue);
    return out;
}

void Input::BeginFrame() {
    State& s = state();
    s.mouseDelta = {};
    s.scroll = {};
    for (int i = 0; i < 3; ++i)
        s.down[i] = s.up[i] = false;
    s.keysDown.clear();
    s.keysUp.clear();
    s.typed.clear();
    // Finished touches go first. If the phases were reset before this, they would turn Stationary
    // and stay in the list.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::Apply(const InputEvent& e) {
    State& s = state();
    auto movePointer = [&](Vector2 p) {
        // Movement adds up over the frame: from (10, 10), moves to (14, 10) and (14, 13) leave a
        // delta of (4, 3).
        s.mouseDelta += p - s.mouse;
        s.mouse = p;
    };
    switch (e.type) {
    case InputEventType::PointerDown:
        movePointer(e.position);
        // A button outside 0 to 2 still moves the pointer but changes no flag.
        if (validButton(e.button)) {
            s.held[e.button] = true;
            s.down[e.button] = true;
        }
        break;
    case InputEventType::PointerUp:
        movePointer(e.position);
        if (validButton(e.button)) {
            s.held[e.button] = false;
            // The down flag is left alone, so a click pressed and released within one frame reads
            // as down and up, but not held.
            s.up[e.button] = true;
        }
        break;
    case InputEventType::PointerMove:
        movePointer(e.position);
        break;
    case InputEventType::TouchBegan:
        // A second start for a finger already listed restarts its entry, which keeps finger ids
        // unique in the list.
        if (Touch* t = findTouch(e.button)) {
            t->position = e.position;
            t->phase = TouchPhase::Began;
        } else {
            s.touches.push_back({e.button, e.position, {}, TouchPhase::Began});
        }
        break;
    case InputEventType::TouchMoved:
        if (Touch* t = findTouch(e.button)) {
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // A touch that began this frame keeps phase Began even if it also moved, so readers
            // don't miss its start.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        }
        break;
    case InputEventType::TouchEnded:
    case InputEventType::TouchCanceled:
        if (Touch* t = findTouch(e.button)) {
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            // This overrides Began, so a touch that starts and ends within one frame is seen just
            // as Ended or Canceled.
            t->phase = e.type == InputEventType::TouchEnded ? TouchPhase::Ended : TouchPhase::Canceled;
        }
        break;
    case InputEventType::KeyDown:
        // insert reports true only for a key not yet held, so key repeat does not count as a new
        // press.
        if (s.keysHeld.insert(e.name).second) s.keysDown.insert(e.name);
        break;
    case InputEventType::KeyUp:
        // A release without a matching press is ignored.
        if (s.keysHeld.erase(e.name)) s.keysUp.insert(e.name);
        break;
    case InputEventType::Text:
        s.typed += e.text;
        break;
    case InputEventType::Scroll:
        s.scroll += e.delta;
        break;
    case InputEventType::Axis:
        s.axes[e.name] = e.value;
        break;
    }
}

InputSystem::InputSystem() = default;

// The state is process-wide; the next world starts clean.
InputSystem::~InputSystem() {
    Input::Reset();
}

void InputSystem::ApplyInput() {
    Input::BeginFrame();
    // The batch is kept until the next ApplyInput, so frameEvents can still be read after
    // dispatch.
    frameEvents_ = Input::TakeQueue();
    for (const InputEvent& e : frameEvents_) {
        Input::Apply(e);
        // Called right after its own event is applied, so a listener sees the state up to that
        // event and not yet the later ones.
        applied.Invoke(e);
    }
}

} // namespace engine
