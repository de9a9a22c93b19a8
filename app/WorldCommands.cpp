/*
 * Lets a script set or speed up the game clock, end a dry spell or shower, light a firework and
 * print the clock and weather, and hashes that same state. Arguments are checked first, then the
 * scene object is looked up, and the transcript line is written only once both are there. A
 * sped-up clock is handed to ClockSpan, a system added to the world on first use, which counts the
 * span down as the world steps. The describe() texts serve both world-show and the hash, so
 * rewording them changes the hash.
 */
#include "WorldCommands.h"

#include "Scripts/Gameplay/DailyFireworks.h"
#include "Scripts/Gameplay/DayNightSystem.h"
#include "Scripts/Gameplay/Fireworks.h"
#include "Scripts/Gameplay/Rain.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "framework/instance/Instance.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app {

using namespace engine;

namespace {

// Accepts only text that is a finite number to its last character: "12x", "nan" and "1e99" are
// refused. The empty check is needed because strtof then stops at the terminator, which looks like
// a full parse. out is written even on failure.
bool number(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    return end && *end == '\0' && !text.empty() && std::isfinite(out);
}

DayNightSystem* clock(std::string& error) {
    auto* c = Instance::Find<DayNightSystem>();
    if (!c) error = "no clock in this scene";
    return c;
}

// Takes the first match in root order. The true asks for components on inactive objects as well,
// so callers that need a live one test activeInHierarchy.
template <class T> T* findIn(World& world) {
    for (GameObject* root : world.AllRoots())
        if (T* t = root->GetComponentInChildren<T>(true)) return t;
    return nullptr;
}

// Puts the clock back to its own speed once its span is up.
class ClockSpan : public System {
public:
    // Game seconds still to run. At 0 or below the system is idle and leaves ClockSpeed alone.
    double left = 0;
    void Update(float dt) override {
        if (left <= 0) return;
        left -= dt;
        // A remainder this small is rounding from repeated subtraction and counts as finished, so
        // it does not cost an extra frame at the raised speed.
        if (left > 1e-9) return;
        if (auto* c = Instance::Find<DayNightSystem>()) c->ClockSpeed = 1;
    }
};

std::string describe(const DayNightSystem& c) {
    char line[128];
    // Rounded down so that a minute shows only once reached: hour 13.75 is 825 minutes and prints
    // as 13.45.
    const int minutes = static_cast<int>(std::floor(c.CurrentHour * 60.f));
    std::snprintf(line, sizeof line, "clock %02d.%02d %s day %d %s", minutes / 60, minutes % 60,
                  TimeOfDayName(c.CurrentTime), c.CurrentDay, DayOfWeekName(c.CurrentWeekDay));
    return line;
}

// Inactive is tested first, as the timers say nothing useful while rain is switched off. Times are
// rounded to whole seconds, so the hash changes no more finely than that.
std::string describe(const Rain& r) {
    char line[96];
    if (!r.gameObject()->activeInHierarchy())
        std::snprintf(line, sizeof line, "rain off");
    else if (r.Showering())
        std::snprintf(line, sizeof line, "rain shower %.0fs left", r.RainTime);
    else
        std::snprintf(line, sizeof line, "rain dry %.0fs left", r.RainDelay);
    return line;
}

} // namespace

// The handlers keep world by reference, so it must outlive the script they are registered with.
void RegisterWorldCommands(SimScript& script, World& world) {
    script.Register("hour", "H", [](const std::vector<std::string>& a, std::string& error) {
        float h;
        if (!number(a[0], h) || h < 0 || h > 24) {
            error = "hour needs an hour from 0 to 24";
            return false;
        }
        DayNightSystem* c = clock(error);
        if (!c) return false;
        c->SetHour(h);
        Transcript::Write("hour " + a[0]);
        return true;
    });
    script.Register("clock-speed", "FACTOR SECONDS",
                    [&world](const std::vector<std::string>& a, std::string& error) {
                        float factor, seconds;
                        if (!number(a[0], factor) || factor <= 0 || !number(a[1], seconds) || seconds < 0) {
                            error = "clock-speed needs FACTOR SECONDS";
                            return false;
                        }
                        DayNightSystem* c = clock(error);
                        if (!c) return false;
                        c->ClockSpeed = factor;
                        auto* span = world.FindSystem<ClockSpan>();
                        if (!span) span = world.AddSystem<ClockSpan>();
                        // One span is shared by all clock-speed lines, so a new one replaces what
                        // is left: 5 seconds given with 6 still to go leaves 5, not 11.
                        span->left = seconds;
                        Transcript::Write("clock-speed " + a[0] + " " + a[1]);
                        return true;
                    });
    script.Register("rain", "start|stop", [&world](const std::vector<std::string>& a, std::string& error) {
        if (a[0] != "start" && a[0] != "stop") {
            error = "rain needs start or stop";
            return false;
        }
        Rain* r = findIn<Rain>(world);
        if (!r || !r->gameObject()->activeInHierarchy()) {
            error = "no rain shown in this scene (switch it on in the settings)";
            return false;
        }
        // The next frame's countdown ends the spell.
        if (a[0] == "start" && !r->Showering()) r->RainDelay = 1e-4f;
        // Only the timer of the phase now running is cut short. Asking for the state the rain is
        // already in changes nothing but still succeeds and is logged.
        if (a[0] == "stop" && r->Showering()) r->RainTime = 1e-4f;
        Transcript::Write("rain " + a[0]);
        return true;
    });
    script.Register("firework", "[N]", [&world](const std::vector<std::string>& a, std::string& error) {
        auto* show = findIn<DailyFireworks>(world);
        int n = 0;
        if (!a.empty() && (!ParseArg(a[0], n) || n < 0)) {
            error = "firework needs a launcher number";
            return false;
        }
        // n is known not to be negative here, and is 0 when no argument was given. The bound and
        // null tests come before the launcher is used; a scene without the show gets the same
        // error.
        if (!show || n >= static_cast<int>(show->Fireworks.size()) || !show->Fireworks[n]) {
            error = "no launcher " + std::to_string(n) + " in this scene";
            return false;
        }
        Transcript::Write("firework " + std::to_string(n));
        show->Fireworks[n]->Interact();
        return true;
    });
    script.Register("world-show", "", [&world](const std::vector<std::string>&, std::string& error) {
        DayNightSystem* c = clock(error);
        if (!c) return false;
        Transcript::Write(describe(*c));
        if (Rain* r = findIn<Rain>(world)) Transcript::Write(describe(*r));
        return true;
    });
}

// Takes the current world, since no world is passed in. Parts the scene lacks add nothing, so this
// works in scenes without a clock, rain or fireworks.
void HashWorld(StateHash& hash) {
    World& world = World::Current();
    if (auto* c = Instance::Find<DayNightSystem>()) hash.Add(describe(*c));
    if (Rain* r = findIn<Rain>(world)) hash.Add(describe(*r));
    if (auto* show = findIn<DailyFireworks>(world)) hash.Add(show->Firing ? "fireworks on" : "fireworks off");
}

} // namespace app
