#pragma once
// The condition language of dialogue choices.
//
//   PROGRESS              a named flag;            !PROGRESS    its negation
//   COUNT >= 3            integers: > < >= <=;     A == true, A != B, A = B   flags only
//   PlayerHas_Key_3       at least 3 units of item "Key" in storage (GetItemCountID)
//   PlayerHas_Key         at least one unit (HasItemID);   !PlayerHas_Key   none
//   A && B || C           & and | (doubled or not), strictly left to right: (A && B) || C
//
// Blanks are ignored. Anything malformed, any name missing from the values, a value of the
// wrong kind, or an item test while its hook is unset makes the whole condition false; it
// never throws. The patterns are compiled once for the run; condition text and values are
// only ever matched, never turned into patterns.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {
class Regex;
}

namespace Velkor::Gameplay::Dialogue {

// A named value that choice conditions read; flags and 32-bit integers are understood, other
// kinds make the expressions that name them false.
using DialogueValue = std::variant<bool, int, float, std::string>;
using DialogueValues = std::map<std::string, DialogueValue>;

class DialogueCondition {
public:
    enum class Logic { AND, OR };

    static const engine::Regex& doubleExpressionCheck();
    static const engine::Regex& singleExpressionCheck();

    // Units of an item key in storage, and whether it holds any; empty until the game sets them.
    static std::function<int(const std::string&)> GetItemCountID;
    static std::function<bool(const std::string&)> HasItemID;

    static bool IsTrue(std::string_view Syntax, const DialogueValues& Values);
    static bool EvaluateExpressions(std::string_view Syntax, std::vector<std::string>& Expressions,
                                    std::vector<Logic>& Logics);
    static bool GetKeys(std::string_view Syntax, std::vector<std::string>& Keys);
    static bool IsConditionValid(std::string_view Condition);
    static bool IsExpressionValid(std::string_view Expressions);

private:
    static std::string normalise(std::string_view syntax);
    // False when the expression fails (then the whole condition is false).
    static bool evaluate(const std::string& expression, const DialogueValues& values, bool& result);
};

} // namespace Velkor::Gameplay::Dialogue
