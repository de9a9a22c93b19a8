/*
 * Splits a choice condition into expressions joined by operators and evaluates them against named
 * values and the two item hooks. EvaluateExpressions does the splitting for both IsTrue, which
 * computes a result, and IsConditionValid, which tests the form alone. Evaluation keeps two
 * answers apart: whether an expression could be evaluated at all, and what it yielded. The two
 * patterns decide which form an expression has, so evaluation, key listing and validation agree on
 * the syntax.
 */
#include "framework/dialogue/DialogueCondition.h"

#include "engine/core/Log.h"
#include "engine/core/Regex.h"

#include <charconv>
#include <climits>

namespace Velkor::Gameplay::Dialogue {

std::function<int(const std::string&)> DialogueCondition::GetItemCountID;
std::function<bool(const std::string&)> DialogueCondition::HasItemID;

// Operands are letters, digits and underscores, so neither a negated name nor a negative number
// can stand in a comparison: "!A==B" and "A>-1" match neither pattern.
const engine::Regex& DialogueCondition::doubleExpressionCheck() {
    static const engine::Regex check(
        "^(?<leftCondition>[0-9a-zA-Z_]+)\\s?(?<comparer>(==|!=|>=|<=|<|>|=){1}?)\\s?"
        "(?<rightCondition>[0-9a-zA-Z_]+)$");
    return check;
}

const engine::Regex& DialogueCondition::singleExpressionCheck() {
    static const engine::Regex check("^[!]?(?<condition>[0-9a-zA-Z_]+)$");
    return check;
}

namespace {

// Continues after each hit, so replaced text is not scanned again: "&&&" with "&&" to "&" gives
// "&&". The searched text must not be empty, or pos would stop advancing and the loop would not
// end.
std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (;;) {
        std::size_t hit = text.find(from, pos);
        if (hit == std::string::npos) break;
        out.append(text, pos, hit - pos);
        out.append(to);
        pos = hit + from.size();
    }
    out.append(text, pos);
    return out;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Writes value only on a match. Case does not matter, so "TRUE" is the literal too.
bool isFlagWord(std::string_view s, bool& value) {
    const std::string l = lower(s);
    if (l == "true") return value = true, true;
    if (l == "false") return value = false, true;
    return false;
}

// Digits that fit a 32-bit integer (the patterns allow no sign).
bool readInt(std::string_view s, int& value) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    // Parsed in 64 bits so that 2147483648 converts and is then refused against INT_MAX; a number
    // too long even for 64 bits comes back with an error in ec.
    long long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

// kind tells which field holds the operand; Other marks a named value that is neither a flag nor
// an integer, which each comparison refuses.
struct Operand {
    enum Kind { Flag, Integer, Other } kind = Other;
    bool flag = false;
    int integer = 0;
};

// False when a name is missing from the values.
bool readOperand(std::string_view text, const DialogueValues& values, Operand& out) {
    // Literals are tried before names, so a value stored under a name such as "true" or "3" cannot
    // be reached from a comparison.
    if (isFlagWord(text, out.flag)) return out.kind = Operand::Flag, true;
    if (readInt(text, out.integer)) return out.kind = Operand::Integer, true;
    auto it = values.find(std::string(text));
    if (it == values.end()) return false;
    if (const bool* b = std::get_if<bool>(&it->second))
        out.kind = Operand::Flag, out.flag = *b;
    else if (const int* i = std::get_if<int>(&it->second))
        out.kind = Operand::Integer, out.integer = *i;
    else
        out.kind = Operand::Other;
    return true;
}

// True for the literals readOperand understands without a lookup; GetKeys leaves them out because
// they name no value.
bool excludedKey(std::string_view s) {
    bool flag;
    int integer;
    return isFlagWord(s, flag) || readInt(s, integer);
}

} // namespace

// Blanks go first, so "A & & B" also ends up with a single operator; "A && B || C" becomes
// "A&B|C". Tabs and line breaks stay and make the expression holding them fail to match.
std::string DialogueCondition::normalise(std::string_view syntax) {
    std::string text;
    text.reserve(syntax.size());
    for (char c : syntax)
        if (c != ' ') text += c;
    text = replaceAll(std::move(text), "&&", "&");
    return replaceAll(std::move(text), "||", "|");
}

// "A&B|C" gives the expressions A, B, C and the logics AND, OR, so logics[i - 1] joins expression
// i to what came before. Both lists are cleared even when the split fails.
bool DialogueCondition::EvaluateExpressions(std::string_view Syntax, std::vector<std::string>& Expressions,
                                            std::vector<Logic>& Logics) {
    Expressions.clear();
    Logics.clear();
    if (Syntax.empty()) return false;
    const std::string text = normalise(Syntax);
    if (text.empty() || text[0] == '&' || text[0] == '|') return false;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '&' || c == '|') {
            // Two operators in a row push an empty expression here; it matches neither pattern, so
            // the condition fails later on.
            Expressions.push_back(std::move(current));
            current.clear();
            Logics.push_back(c == '&' ? Logic::AND : Logic::OR);
        } else {
            current += c;
            // The last expression has no operator after it to close it, so the end of the text
            // does.
            if (i + 1 == text.size()) Expressions.push_back(std::move(current));
        }
    }
    return Expressions.size() == 1 || (Expressions.size() >= 2 && Logics.size() + 1 == Expressions.size());
}

// Tries the comparison form first, then the single name. The return value says whether the
// expression could be evaluated, and result is written only when it could.
bool DialogueCondition::evaluate(const std::string& expression, const DialogueValues& values, bool& result) {
    const engine::Regex& doubleCheck = doubleExpressionCheck();
    engine::Regex::Match m;
    if (doubleCheck.Find(expression, m)) {
        Operand left, right;
        if (!readOperand(doubleCheck.Group(m, "leftCondition"), values, left) ||
            !readOperand(doubleCheck.Group(m, "rightCondition"), values, right))
            return false;
        const std::string_view comparer = doubleCheck.Group(m, "comparer");
        if (comparer == "=" || comparer == "==" || comparer == "!=") {
            // Equality is defined for flags alone, so "COUNT == 3" fails even when COUNT is an
            // integer.
            if (left.kind != Operand::Flag || right.kind != Operand::Flag) return false;
            result = comparer == "!=" ? left.flag != right.flag : left.flag == right.flag;
            return true;
        }
        if (left.kind != Operand::Integer || right.kind != Operand::Integer) return false;
        if (comparer == ">")
            result = left.integer > right.integer;
        else if (comparer == "<")
            result = left.integer < right.integer;
        else if (comparer == ">=")
            result = left.integer >= right.integer;
        else
            result = left.integer <= right.integer;
        return true;
    }
    if (!singleExpressionCheck().IsMatch(expression)) return false;
    // The pattern admits an exclamation mark at the front only, so finding one at all means
    // negation.
    const bool negate = expression.find('!') != std::string::npos;
    if (expression.find("PlayerHas") != std::string::npos) {
        // "!PlayerHas_Key_3" is reduced to "Key_3", whose last part is a number: key "Key", 3
        // needed. "PlayerHas_Big_Key" ends in no number, so HasItemID is asked about "Big_Key".
        std::string rest = replaceAll(replaceAll(expression, "!", ""), "PlayerHas_", "");
        std::size_t lastSep = rest.rfind('_');
        int needed = 0;
        bool has = false;
        if (readInt(std::string_view(rest).substr(lastSep == std::string::npos ? 0 : lastSep + 1), needed)) {
            const std::string key = lastSep == std::string::npos ? std::string() : rest.substr(0, lastSep);
            // Without the hook the expression fails before negation is applied, so a negated item
            // test does not turn true either.
            if (!GetItemCountID) {
                engine::Log::Warning("DialogueCondition: no item count hook; '" + expression + "' is false");
                return false;
            }
            const int count = GetItemCountID(key);
            engine::Log::Info("Checking Inventory Item Count : " + key + " => " + std::to_string(count));
            has = count >= needed;
        } else {
            if (!HasItemID) {
                engine::Log::Warning("DialogueCondition: no item hook; '" + expression + "' is false");
                return false;
            }
            has = HasItemID(rest);
        }
        result = negate ? !has : has;
        return true;
    }
    auto it = values.find(negate ? expression.substr(1) : expression);
    if (it == values.end()) return false;
    const bool* flag = std::get_if<bool>(&it->second);
    if (!flag) return false;
    result = negate ? !*flag : *flag;
    return true;
}

// Folds from the left without precedence: for "A | B & C" with A true and C false, the result is
// (A or B) and C, false. Each expression is evaluated even when the total is already settled, so a
// missing name in any of them makes the condition false.
bool DialogueCondition::IsTrue(std::string_view Syntax, const DialogueValues& Values) {
    std::vector<std::string> expressions;
    std::vector<Logic> logics;
    if (!EvaluateExpressions(Syntax, expressions, logics)) return false;
    bool total = false;
    for (std::size_t i = 0; i < expressions.size(); ++i) {
        bool value = false;
        if (!evaluate(expressions[i], Values, value)) return false;
        if (i == 0)
            total = value;
        else if (logics[i - 1] == Logic::AND)
            total = total && value;
        else
            total = total || value;
    }
    return total;
}

// Lists the names a condition mentions, in order and with repeats kept. Item tests are returned
// whole, as "PlayerHas_Key_3". Pieces that match neither pattern add nothing, and the result is
// false when no name was found.
bool DialogueCondition::GetKeys(std::string_view Syntax, std::vector<std::string>& Keys) {
    Keys.clear();
    const std::string text = normalise(Syntax);
    std::size_t start = 0;
    auto piece = [&](std::string_view p) {
        if (p.empty()) return;
        const engine::Regex& doubleCheck = doubleExpressionCheck();
        engine::Regex::Match m;
        if (doubleCheck.Find(p, m)) {
            for (const char* group : {"leftCondition", "rightCondition"}) {
                std::string_view operand = doubleCheck.Group(m, group);
                if (!excludedKey(operand)) Keys.emplace_back(operand);
            }
        } else if (singleExpressionCheck().IsMatch(p)) {
            std::string name(p[0] == '!' ? p.substr(1) : p);
            if (!excludedKey(name)) Keys.push_back(std::move(name));
        }
    };
    // Runs one step past the last character so that the final piece is closed like the others.
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == '&' || text[i] == '|') {
            piece(std::string_view(text).substr(start, i - start));
            start = i + 1;
        }
    return !Keys.empty();
}

// Tests form alone: "A==3" is valid here although evaluation refuses to compare integers for
// equality.
bool DialogueCondition::IsExpressionValid(std::string_view Expressions) {
    return !Expressions.empty() &&
           (doubleExpressionCheck().IsMatch(Expressions) || singleExpressionCheck().IsMatch(Expressions));
}

bool DialogueCondition::IsConditionValid(std::string_view Condition) {
    std::vector<std::string> expressions;
    std::vector<Logic> logics;
    // A single expression passes the split whatever its operator count, so "A&" arrives with one
    // expression and one operator; comparing the sizes refuses it here.
    if (!EvaluateExpressions(Condition, expressions, logics) || logics.size() >= expressions.size())
        return false;
    for (const std::string& e : expressions)
        if (!IsExpressionValid(e)) return false;
    return true;
}

} // namespace Velkor::Gameplay::Dialogue
