/*
 * Picks an index at random in proportion to weights, and reads weighted options from text. The
 * draws by ID run from ParseWeightedData through the Select template to SelectIndex, which alone
 * judges whether the weights are usable. Failures are logged, and the caller receives an empty
 * value instead of an exception.
 */
#include "game/core/util/WeightedRandom.h"

#include "game/core/GameDebug.h"

namespace game::WeightedRandom {
namespace {

// Dropping empty pieces lets stray separators pass: "a_2||b_1|" still gives two options.
List<std::string> FilledPieces(std::string_view text, char separator) {
    return Split(text, separator).Where([](const std::string& piece) { return !piece.empty(); });
}

}  // namespace

std::optional<int> SelectIndex(const List<float>& weights) {
    float sum = 0;
    for (const float weight : weights) {
        // One negative weight rejects the whole list, because the running total below must never
        // fall.
        if (weight < 0) {
            GameDebug::LogError("权重值不能为负数: {}", weight);
            return {};
        }
        sum += weight;
    }
    if (sum <= 0) {
        GameDebug::LogError("{}", weights.IsEmpty() ? "WeightedRandom: 项目列表为空" : "权重总和必须大于0");
        return {};
    }

    // Weights 2 and 1 sum to 3: a draw of 1.5 is within the first total, 2, and gives index 0,
    // while 2.4 is only covered by 3 and gives index 1.
    const float draw = Random::Range(0.0f, sum);
    float reached = 0;
    for (int index = 0; index < weights.Count(); ++index) {
        reached += weights[index];
        if (draw <= reached) return index;
    }
    // Falls back to the last item should no running total cover the draw, so weights with a
    // positive sum always give an index.
    return weights.Count() - 1;
}

List<WeightedOption> ParseWeightedData(std::string_view weightedData) {
    List<WeightedOption> options;
    for (const std::string& piece : FilledPieces(weightedData, '|')) {
        const List<std::string> parts = FilledPieces(piece, '_');
        // Exactly two filled parts are needed, so an ID cannot contain "_": "a_b_2" has three
        // parts and is skipped. A negative weight is accepted here and rejected only when drawing.
        if (parts.Count() != 2) {
            GameDebug::Log("无效的权重数据格式: '{}'，跳过", piece);
        } else if (const std::optional<float> weight = TryParseFloat(parts[1])) {
            options.Add({std::string(Trim(parts[0])), *weight});
        } else {
            GameDebug::Log("无法解析权重值: '{}'，跳过选项 '{}'", parts[1], parts[0]);
        }
    }
    if (options.IsEmpty())
        GameDebug::LogError("{}", weightedData.empty() ? "权重数据字符串为空" : "没有有效的权重选项");
    return options;
}

std::string SelectRandomID(const List<WeightedOption>& options) { return Select(options, &WeightedOption::Weight).ID; }

// Text without a usable option logs an error twice, once while parsing and once when the empty
// list is drawn from, and then gives an empty ID.
std::string SelectRandomID(std::string_view weightedData) { return SelectRandomID(ParseWeightedData(weightedData)); }

}  // namespace game::WeightedRandom
