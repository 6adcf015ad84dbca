#include "engine.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace {

// Ten variables, forty operations: about as much as a pupil will ever key.
const std::string TenVariables =
    "(A*\xAC"
    "B+C<>D)=>(E<->F*\xAC(G+H))+\xAC(I*J=>A)<>(B*C+D*E)<->(F=>G)*(H<>I+J)"
    "+\xAC"
    "A*\xAC"
    "B*\xAC"
    "C+(D<->E=>F)*(G+\xAC"
    "H*I)<>J=>(A+B)*(C+D)";

// A refused expression times nothing, so the program must not pass for a
// good run.
bool refused = false;

// What the truth-table window does with the pupil's text.
void runEngine(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        const std::optional<veritabula::ExerciseAnswer> answer =
            veritabula::BuildExerciseAnswer(veritabula::NormalizeExpression(text));
        if (!answer) {
            state.SkipWithError("the expression is refused");
            refused = true;
            break;
        }
        benchmark::DoNotOptimize(answer->truthTable.data());
        state.counters["columns"] = answer->columnCount();
        state.counters["rows"] = answer->rowCount();
    }
}

void BM_TenVariables(benchmark::State& state)
{
    runEngine(state, TenVariables);
}

void BM_FourVariables(benchmark::State& state)
{
    runEngine(state, "A*B+C*D");
}

} // namespace

BENCHMARK(BM_TenVariables)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FourVariables)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return refused ? 1 : 0;
}
