// Computing calculated inputs again while the user types: a template of 200 inputs, 100 typed
// and 100 calculated, each formula summing the one before it with two typed amounts, so a
// character typed into the first amount changes every result. Prints the time to read the
// formulas once, then the median time of computing again after one typed character; the last
// line is that median. --quick: fewer characters, for the test command.

#include "bench_run.h"
#include "core/formula/formula_sheet.h"
#include "core/model/form_model.h"

#include <chrono>
#include <cstdio>
#include <vector>

using namespace quillbox;
using namespace quillbox::bench;

namespace {

constexpr int typedCount = 100;
constexpr int formulaCount = 100;
constexpr int fullCharacters = 20000;
constexpr int quickCharacters = 500;

FormWidgetModel input(const QString &name, const QString &value, const QString &formula)
{
    FormWidgetModel widget;
    widget.id = QStringLiteral("w_") + name;
    widget.type = FormWidgetType::input;
    widget.input = FormInputProps{};
    widget.input->inputName = name;
    widget.input->keyboard = InputKeyboardType::number;
    widget.input->editableValue = value;
    widget.input->formula = formula;
    return widget;
}

FormModel2 chainedTemplate()
{
    FormModel2 model;
    for (int i = 0; i < typedCount; ++i)
        model.widgets.push_back(
            input(QStringLiteral("amount %1").arg(i), QStringLiteral("12.34"), {}));
    for (int i = 0; i < formulaCount; ++i) {
        const QString previous =
            i == 0 ? QStringLiteral("0") : QStringLiteral("total%1").arg(i - 1);
        const QString formula = QStringLiteral("sum(%1, [amount %2], [amount %3] * 2)")
                                    .arg(previous)
                                    .arg(i % typedCount)
                                    .arg((i * 7 + 3) % typedCount);
        model.widgets.push_back(input(QStringLiteral("total%1").arg(i), {}, formula));
    }
    return model;
}

} // namespace

int main(int argc, char **argv)
{
    const bool quick = takeQuickFlag(argc, argv);
    startWatchdog("recalc_bench", quick);
    const FormModel2 model = chainedTemplate();

    const auto buildStart = std::chrono::steady_clock::now();
    FormulaSheet sheet(model);
    const double buildTime = millisecondsSince(buildStart);
    if (!sheet.check().ok()) {
        std::fprintf(stderr, "recalc_bench: %s\n",
                     qPrintable(sheet.check().issues.front().message()));
        return 1;
    }
    std::printf("inputs: %d, formulas: %d\n", typedCount + formulaCount, formulaCount);
    std::printf("read and compute all: %.3f ms\n", buildTime);

    // Typing "1", "12", ..., "1234567" into the first amount and starting over: every
    // character changes the number, so all 100 results are computed again.
    const QString first = QStringLiteral("w_amount 0");
    const QString digits = QStringLiteral("1234567");
    const int characters = quick ? quickCharacters : fullCharacters;
    std::vector<double> samples;
    samples.reserve(std::size_t(characters));
    for (int i = 0; i < characters; ++i) {
        const QString text = digits.left(i % digits.size() + 1);
        const std::vector<QString> changed =
            timed(samples, [&] { return sheet.setValue(first, text); });
        if (changed.size() != std::size_t(formulaCount)) {
            std::fprintf(stderr, "recalc_bench: %zu results changed, expected %d\n", changed.size(),
                         formulaCount);
            return 1;
        }
    }
    const FormulaValue *last = sheet.value(QStringLiteral("w_total%1").arg(formulaCount - 1));
    if (!last || !last->ok()) {
        std::fprintf(stderr, "recalc_bench: the last total has no value\n");
        return 1;
    }
    std::printf("last total: %s\n", qPrintable(last->number->toString()));
    std::printf("recalc median: %.4f ms\n", median(samples));
    return 0;
}
