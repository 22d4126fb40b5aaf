// The parser of the formula language (formula_program.h): recursive descent straight into
// the register program.
#include <algorithm>
#include <charconv>
#include <cstddef>

#include "stats/shredding/formula_lanes.h"
#include "stats/shredding/formula_program.h"
#include "core/ui_texts.h"

namespace quintela {

namespace {

// Parentheses and function calls inside each other; deeper formulas are refused rather
// than risking the parser's own stack.
constexpr int MaxNesting = 100;

// Pairs a function's upper-case name with its enum value for the lookup in Name.
struct TFunctionName {
    const char* Name;
    TFormulaFunction Function;
};
// Name compares for equality, so prefixes such as SQR and SQRT do not clash and the order does not
// matter.
constexpr TFunctionName FunctionNames[FormulaFunctionCount] = {
    {"ARCTAN", TFormulaFunction::ArcTan}, {"COS", TFormulaFunction::Cos},
    {"SIN", TFormulaFunction::Sin},       {"TAN", TFormulaFunction::Tan},
    {"ABS", TFormulaFunction::Abs},       {"EXP", TFormulaFunction::Exp},
    {"LN", TFormulaFunction::Ln},         {"LOG", TFormulaFunction::Log},
    {"SQRT", TFormulaFunction::Sqrt},     {"SQR", TFormulaFunction::Sqr},
    {"INT", TFormulaFunction::Int},       {"FRAC", TFormulaFunction::Frac},
    {"TRUNC", TFormulaFunction::Trunc},   {"ROUND", TFormulaFunction::Round},
    {"ARCSIN", TFormulaFunction::ArcSin}, {"ARCCOS", TFormulaFunction::ArcCos},
    {"SIGN", TFormulaFunction::Sign},     {"NOT", TFormulaFunction::Not},
};

// Message for a place where Primary finds nothing that can start an operand.
constexpr const char* OperandExpected = TX_NOOP("ожидается число, переменная, функция или «(»");

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Only ASCII letters are changed; every other byte passes through, so names match
// case-insensitively.
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
// A byte that continues a UTF-8 character.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Parses one formula into a list of steps, each writing a new cell. The steps are tagged with the
// highest variable stage they depend on, and Compile groups them by that stage. Errors are thrown
// as EFormulaError with a character position.
class TFormulaParser {
  public:
    explicit TFormulaParser(std::string_view text);
    TFormulaProgram Compile();

  private:
    // A non-blank character. Position is its 1-based place counted in UTF-8 characters, blanks
    // included; Byte is its offset in FText, used to quote it in errors.
    struct TChar {
        char C;
        int Position;
        size_t Byte;
    };
    // Stage is the highest stage of any variable the value depends on: N1..N5 give stages 1..5,
    // while constants and P and T cells give 0.
    struct TNode {
        uint16_t Cell;
        uint8_t Stage;
    };
    struct TStagedStep {
        uint8_t Stage;
        TFormulaStep Step;
    };

    // '\0' stands for the end of input, which the error paths rely on.
    char Peek() const { return FAt < FChars.size() ? FChars[FAt].C : '\0'; }
    // At the end of input this is FEndPosition, one past the last character.
    int Here() const { return FAt < FChars.size() ? FChars[FAt].Position : FEndPosition; }
    [[noreturn]] void Fail(int position, const std::string& reason) const {
        throw EFormulaError(position, reason);
    }
    // Why the character here cannot stand where it is.
    [[noreturn]] void FailHere(const std::string& expected) const;

    TNode Expression(int depth);
    TNode Term(int depth);
    TNode Primary(int depth);
    TNode Number();
    TNode Name(int depth);
    // Skips a run of signs; true when they make a minus.
    bool Signs();
    void Expect(char c);

    uint16_t NewCell();
    TNode Apply(TFormulaOp op, TNode left, TNode right = {}, TFormulaFunction function = {});

    std::string_view FText;
    std::vector<TChar> FChars;
    // Set by the constructor to one past the last counted character.
    int FEndPosition = 1;
    size_t FAt = 0;
    // Cell numbers below FormulaVariableCount belong to the variables resolved in Name, so new
    // cells start after them.
    int FCells = FormulaVariableCount;
    // Cells that are given fixed values, one per number literal.
    std::vector<TFormulaConstant> FConstants;
    // Kept in parse order, so each step follows the steps that write its operands.
    std::vector<TStagedStep> FSteps;
};

// UTF-8 continuation bytes do not count, so each character counts once. Blanks are counted but not
// stored. In "1 + é", the é is at position 5 and FEndPosition is 6.
TFormulaParser::TFormulaParser(std::string_view text) : FText(text) {
    int position = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(text[i])) continue;
        ++position;
        if (!IsBlank(text[i])) FChars.push_back({text[i], position, i});
    }
    FEndPosition = position + 1;
}

// A character that could belong to valid syntax gets the expected-text message, and a stray ')'
// gets its own. Anything else is quoted whole in the message.
void TFormulaParser::FailHere(const std::string& expected) const {
    const char c = Peek();
    if (c == '\0') Fail(Here(), std::string(Tx("формула обрывается: ")) + expected);
    if (c == ')') Fail(Here(), Tx("лишняя «)»"));
    if (IsDigit(c) || IsLetter(c) || c == '.' || c == '(' ||
        std::string_view("+-*/^").find(c) != std::string_view::npos)
        Fail(Here(), expected);
    // The whole character, however many bytes it has.
    const size_t begin = FChars[FAt].Byte;
    // Extends the quote over the continuation bytes, so a multi-byte character is not cut.
    size_t end = begin + 1;
    while (end < FText.size() && IsContinuation(FText[end])) ++end;
    Fail(Here(), Tx("недопустимый символ «") + std::string(FText.substr(begin, end - begin)) + "»");
}

TFormulaProgram TFormulaParser::Compile() {
    if (FChars.empty()) Fail(1, Tx("пустая формула"));
    const TNode root = Expression(0);
    // Characters left after a complete expression mean an operator was missing between operands.
    if (FAt < FChars.size()) FailHere(Tx("ожидается знак операции"));

    // A step's stage is never below its operands' stages, and their steps were added earlier. A
    // stable sort keeps that order within a stage, so operands are still written before they are
    // read.
    std::stable_sort(FSteps.begin(), FSteps.end(),
                     [](const TStagedStep& a, const TStagedStep& b) { return a.Stage < b.Stage; });
    TFormulaProgram program;
    program.Constants = std::move(FConstants);
    size_t at = 0;
    // StageStart[s] counts the steps with stage below s. For step stages 0,0,1,1 the entries for
    // stages 0, 1 and 2 are 0, 2 and 4. The last entry, at FormulaStageCount, is the total.
    for (int stage = 0; stage <= FormulaStageCount; ++stage) {
        while (at < FSteps.size() && FSteps[at].Stage < stage) program.Steps.push_back(FSteps[at++].Step);
        program.StageStart[static_cast<size_t>(stage)] = static_cast<uint16_t>(program.Steps.size());
    }
    program.Root = root.Cell;
    program.RootStage = root.Stage;
    PlanFormulaLanes(program);
    return program;
}

// expression := {sign} term {("+" | "-") {sign} term}
TFormulaParser::TNode TFormulaParser::Expression(int depth) {
    // Depth rises with each parenthesis and function argument, so recursion is bounded.
    if (depth > MaxNesting) Fail(Here(), Tx("слишком много вложенных скобок"));
    // A leading sign covers the whole term: -2^2 is the negation of 2^2, giving -4.
    auto signedTerm = [&] {
        const bool minus = Signs();
        const TNode term = Term(depth);
        return minus ? Apply(TFormulaOp::Negate, term) : term;
    };
    TNode value = signedTerm();
    for (char c = Peek(); c == '+' || c == '-'; c = Peek()) {
        ++FAt;
        value = Apply(c == '+' ? TFormulaOp::Add : TFormulaOp::Subtract, value, signedTerm());
    }
    return value;
}

// term := primary {("*" | "/" | "^") {sign} primary}, from left to right
TFormulaParser::TNode TFormulaParser::Term(int depth) {
    // *, / and ^ share one level and group from the left: 2+3*4^2 is 2+((3*4)^2) = 146, and 2^3^2
    // is 64.
    TNode value = Primary(depth);
    for (char c = Peek(); c == '*' || c == '/' || c == '^'; c = Peek()) {
        ++FAt;
        // Signs after an operator apply to the next primary only: 2^-1 is 2^(-1).
        const bool minus = Signs();
        TNode operand = Primary(depth);
        if (minus) operand = Apply(TFormulaOp::Negate, operand);
        const TFormulaOp op = c == '*'   ? TFormulaOp::Multiply
                              : c == '/' ? TFormulaOp::Divide
                                         : TFormulaOp::Power;
        value = Apply(op, value, operand);
    }
    return value;
}

// primary := number | variable | function "(" expression ")" | "(" expression ")"
TFormulaParser::TNode TFormulaParser::Primary(int depth) {
    const char c = Peek();
    if (c == '(') {
        ++FAt;
        // Parentheses go back to Expression with one more level of depth.
        const TNode value = Expression(depth + 1);
        Expect(')');
        return value;
    }
    if (IsDigit(c) || c == '.') return Number();
    if (IsLetter(c)) return Name(depth);
    // FailHere never returns, so there is no return value here.
    FailHere(Tx(OperandExpected));
}

// Each minus flips the result, so "--3" is positive and "+-3" negative.
bool TFormulaParser::Signs() {
    bool minus = false;
    for (char c = Peek(); c == '+' || c == '-'; c = Peek()) {
        minus ^= c == '-';
        ++FAt;
    }
    return minus;
}

void TFormulaParser::Expect(char c) {
    if (Peek() == c) {
        ++FAt;
        return;
    }
    // At the end of input the missing character is named directly; otherwise FailHere describes
    // what stands in its way.
    if (Peek() == '\0') Fail(Here(), std::string(Tx("не хватает «")) + c + "»");
    FailHere(c == ')' ? Tx("ожидается «)» или знак операции") : Tx("ожидается «(»"));
}

// digits ["." digits] [("E" | "e") [sign] digits], at least one digit before the exponent.
// Exact as a fraction while its digits fit, else the nearest long double.
TFormulaParser::TNode TFormulaParser::Number() {
    // Reads like ".5" are accepted, but a lone "." has no digits and fails. The mantissa collects
    // every digit with the point ignored, and stays exact until 10 * mantissa + digit overflows.
    // The exponent is capped at 1000000, so its int cannot overflow.
    const int position = Here();
    std::string text;
    TFormulaInt mantissa = 0;
    bool exact = true, seenPoint = false, nonZeroSeen = false;
    int digits = 0, fractionDigits = 0;
    // Where the first digit other than 0 stands, for a number no long double holds.
    int integerDigits = 0, zerosAfterPoint = 0;
    for (char c = Peek(); IsDigit(c) || (c == '.' && !seenPoint); c = Peek()) {
        text += c;
        ++FAt;
        if (c == '.') {
            seenPoint = true;
            continue;
        }
        ++digits;
        if (!seenPoint) {
            nonZeroSeen |= c != '0';
            if (nonZeroSeen) ++integerDigits;
        } else {
            ++fractionDigits;
            if (!nonZeroSeen && c == '0') ++zerosAfterPoint;
            nonZeroSeen |= c != '0';
        }
        if (exact && (__builtin_mul_overflow(mantissa, 10, &mantissa) ||
                      __builtin_add_overflow(mantissa, c - '0', &mantissa)))
            exact = false;
    }
    if (digits == 0) Fail(position, Tx("неверная запись числа"));
    int exponent = 0;
    if (Peek() == 'E' || Peek() == 'e') {
        text += 'e';
        ++FAt;
        bool negative = false;
        if (Peek() == '+' || Peek() == '-') {
            negative = Peek() == '-';
            text += Peek();
            ++FAt;
        }
        if (!IsDigit(Peek())) Fail(position, Tx("неверная запись числа"));
        for (char c = Peek(); IsDigit(c); c = Peek()) {
            text += c;
            ++FAt;
            exponent = std::min(exponent * 10 + (c - '0'), 1000000);
        }
        if (negative) exponent = -exponent;
    }

    TFormulaNumber value{};
    TFormulaInt num = mantissa, den = 1;
    // The exponent and the digits after the point combine into one power of ten. For "1.25e1":
    // mantissa 125, power 1 - 2 = -1, giving 125/10, unreduced. A zero mantissa skips the scaling,
    // so "0e999999" stays an exact 0.
    const int power = exponent - fractionDigits;
    TFormulaInt& scaled = power > 0 ? num : den;
    for (int i = 0; exact && mantissa != 0 && i < std::abs(power); ++i)
        exact = !__builtin_mul_overflow(scaled, 10, &scaled);
    if (exact) {
        value = TFormulaNumber::Fraction(num, den);
    } else {
        long double real = 0;
        // text holds exactly the characters consumed, with no sign and with the exponent letter
        // lower-cased.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), real);
        if (error == std::errc::result_out_of_range) {
            // Too small for a long double reads as 0; too large is refused.
            const long long magnitude =
                integerDigits > 0 ? integerDigits + exponent : exponent - zerosAfterPoint;
            if (magnitude > 0) Fail(position, Tx("число слишком велико"));
            real = 0;
        } else if (error != std::errc() || end != text.data() + text.size()) {
            Fail(position, Tx("неверная запись числа"));
        }
        value = TFormulaNumber::Inexact(real);
    }
    const uint16_t cell = NewCell();
    FConstants.push_back({cell, value});
    // A constant depends on no variable, so its stage is 0.
    return {cell, 0};
}

// A variable, or a function with its argument.
TFormulaParser::TNode TFormulaParser::Name(int depth) {
    // name keeps the spelling used in messages, while upper is what gets matched.
    const int position = Here();
    std::string name, upper;
    for (char c = Peek(); IsLetter(c) || IsDigit(c); c = Peek()) {
        name += c;
        upper += Upper(c);
        ++FAt;
    }
    // Only two-character names whose second character is 1..5 can be variables. Nk is cell k-1
    // with stage k, and Pk and Tk are offsets from their base cells with stage 0. Other names,
    // such as N6, go on to the function lookup.
    if (upper.size() == 2 && upper[1] >= '1' && upper[1] <= '5') {
        const int k = upper[1] - '1';
        if (upper[0] == 'N') return {static_cast<uint16_t>(k), static_cast<uint8_t>(k + 1)};
        if (upper[0] == 'P') return {static_cast<uint16_t>(FormulaBeforeCell + k), 0};
        if (upper[0] == 'T') return {static_cast<uint16_t>(FormulaTwoBeforeCell + k), 0};
    }
    for (const TFunctionName& function : FunctionNames) {
        if (upper != function.Name) continue;
        // A function name must be followed by "(", though blanks in between were already dropped.
        if (Peek() != '(') Fail(Here(), Tx("после «") + name + Tx("» ожидается «(»"));
        ++FAt;
        const TNode argument = Expression(depth + 1);
        Expect(')');
        return Apply(TFormulaOp::Function, argument, {}, function.Function);
    }
    Fail(position, Tx("неизвестное имя «") + name + "»");
}

// Every constant and step takes a new cell, so this limit caps the length of a formula.
uint16_t TFormulaParser::NewCell() {
    if (FCells >= FormulaMaxCells) Fail(Here(), Tx("формула слишком длинная"));
    return static_cast<uint16_t>(FCells++);
}

TFormulaParser::TNode TFormulaParser::Apply(TFormulaOp op, TNode left, TNode right,
                                            TFormulaFunction function) {
    // Unary steps repeat the left cell as the second operand and take its stage unchanged. Binary
    // steps take the later stage of the two operands.
    const bool binary = op != TFormulaOp::Negate && op != TFormulaOp::Function;
    const uint8_t stage = binary ? std::max(left.Stage, right.Stage) : left.Stage;
    const uint16_t cell = NewCell();
    FSteps.push_back({stage, {op, function, cell, left.Cell, binary ? right.Cell : left.Cell}});
    return {cell, stage};
}

}  // namespace

// The message starts with the position; FPosition and FReason keep the position and the reason
// apart.
EFormulaError::EFormulaError(int position, const std::string& reason)
    : EQuintelaError(Tx("Позиция ") + std::to_string(position) + ": " + reason),
      FPosition(position),
      FReason(reason) {}

// A new parser per call; invalid text throws EFormulaError.
TFormulaProgram CompileFormula(std::string_view text) { return TFormulaParser(text).Compile(); }

}  // namespace quintela
