/*
 * Works out an expression while reading it, with no tree in between. Sum calls Product and Product
 * calls Factor, so * / % bind tighter than + and -, and brackets lead back to Sum. All of them
 * consume rest_ from the front, so each must leave it just behind what it has read.
 */
#include "apps/pack/source/Arithmetic.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

#include <fmt/format.h>

namespace pack {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

const std::map<std::string_view, double (*)(double)> kFunctions = {
    {"floor", [](double x) { return std::floor(x); }},
    {"abs", [](double x) { return std::abs(x); }},
    {"sqrt", [](double x) { return std::sqrt(x); }},
    {"sin", [](double degrees) { return std::sin(degrees * kRadiansPerDegree); }},
    {"cos", [](double degrees) { return std::cos(degrees * kRadiansPerDegree); }},
};

class Parser {
public:
    Parser(std::string_view text, const VariableLookup& variable, Place place)
        : text_(text), rest_(text), variable_(variable), place_(place) {}

    double Whole() {
        double value = Sum();
        // Leftover text such as a stray bracket fails here, and so does a division by zero, which
        // gives infinity or NaN.
        if (!rest_.empty() || !std::isfinite(value)) Fail();
        return value;
    }

private:
    double Sum() {
        double value = Product();
        while (char sign = Take("+-")) value += sign == '+' ? Product() : -Product();
        return value;
    }

    double Product() {
        double value = Factor();
        while (char operation = Take("*/%")) {
            double right = Factor();
            // Folds from the left: 8 / 4 * 2 is 4, not 1.
            value = operation == '*' ? value * right : operation == '/' ? value / right : std::fmod(value, right);
        }
        return value;
    }

    double Factor() {
        if (Take("-")) return -Factor();
        if (Take("(")) return Bracketed();
        // The sign is optional, so `$x` and `x` read the same variable.
        Take("$");
        return !rest_.empty() && std::isalpha(static_cast<unsigned char>(rest_[0])) ? Named() : Number();
    }

    double Bracketed() {
        double value = Sum();
        if (!Take(")")) Fail();
        return value;
    }

    double Named() {
        std::string_view name = rest_.substr(0, rest_.find_first_of(" +-*/%()"));
        rest_.remove_prefix(name.size());
        // A bracket straight after the name makes it a function. Take has consumed that bracket,
        // as Bracketed expects.
        if (!Take("(")) return variable_(name);
        if (!kFunctions.contains(name)) Fail();
        return kFunctions.at(name)(Bracketed());
    }

    double Number() {
        double value = 0;
        // Stops at the first character that is no part of a number, so "2*3" leaves "*3" for
        // Product.
        auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc()) Fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    /// Consumes and returns the next character if it is one of `choices`.
    char Take(std::string_view choices) {
        while (rest_.starts_with(' ')) rest_.remove_prefix(1);
        // The 0 counts as false and so ends the loops in Sum and Product.
        if (rest_.empty() || choices.find(rest_[0]) == std::string_view::npos) return 0;
        char taken = rest_[0];
        rest_.remove_prefix(1);
        return taken;
    }

    [[noreturn]] void Fail() const { throw ContentError(place_, fmt::format("cannot work out $({})", text_)); }

    std::string_view text_;
    std::string_view rest_;
    const VariableLookup& variable_;
    Place place_;
};

}  // namespace

double Evaluate(std::string_view expression, const VariableLookup& variable, Place place) {
    return Parser(expression, variable, place).Whole();
}

}  // namespace pack
