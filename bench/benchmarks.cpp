// Times the shared library against the floor: the least that any reader built on zlib and expat must do.

#include "workloads.h"

#include <orvane/xlsx.h>

#include <benchmark/benchmark.h>
#include <expat.h>
#include <malloc.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Orvane::Testing;

constexpr unsigned Rows = 100'000;

const std::pair<std::string, Workbook (*)(unsigned)> Sheets[] = {
    {"ledger", Ledger},
    {"shared formulas", SharedFormulaSheet},
    {"merges", MergeSheet},
    {"hyperlinks", HyperlinkSheet},
    {"distinct fonts", DistinctFontSheet},
    {"mostly empty", MostlyEmptySheet},
};

void Require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(what);
}

const std::uint8_t* BytesOf(const std::string& bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

void ReadAndIgnore(const ZipEntry& entry) {
    const auto content = std::make_unique_for_overwrite<char[]>(entry.size);
    auto* const bytes = reinterpret_cast<Bytef*>(content.get());
    z_stream stream{};
    inflateInit2(&stream, -MAX_WBITS);
    stream.next_in = BytesOf(entry.data);
    stream.avail_in = static_cast<uInt>(entry.data.size());
    stream.next_out = bytes;
    stream.avail_out = entry.size;
    Require(inflate(&stream, Z_FINISH) == Z_STREAM_END && crc32(0, bytes, entry.size) == entry.crc, "inflate");
    inflateEnd(&stream);

    XML_Parser parser = XML_ParserCreateNS(nullptr, '|');
    XML_SetElementHandler(parser, [](void*, const char*, const char**) {}, [](void*, const char*) {});
    XML_SetCharacterDataHandler(parser, [](void*, const char*, int) {});
    Require(XML_Parse(parser, content.get(), static_cast<int>(entry.size), XML_TRUE) == XML_STATUS_OK, "expat");
    XML_ParserFree(parser);
}

void Import(const std::string& package) {
    FilterParameters params{};
    params.DataSize = static_cast<std::uint32_t>(package.size());
    HGLOBAL block = nullptr;
    Require(QB_Import(nullptr, nullptr, BytesOf(package), &block, &params) == ORVANE_OK, "QB_Import");
    GlobalFree(block);
}

/// Built once for all repetitions.
const std::string& Package(Workbook (*sheet)(unsigned), unsigned rows) {
    static std::map<std::pair<decltype(sheet), unsigned>, std::string> packages;
    auto& package = packages[{sheet, rows}];
    if (package.empty()) package = Zip(MakeParts(sheet(rows)));
    return package;
}

/// Runs `work` once untimed before each timed run. The host of a virtual machine may take back memory that stays free
/// for a few seconds, and give it back slowly when it is touched again. Warmed up, each run finds the memory of the one
/// before, as on a machine of its own, however long other benchmarks ran in between.
template <typename Work>
void TimeWarm(benchmark::State& state, const Work& work) {
    while (state.KeepRunning()) {
        state.PauseTiming();
        work();
        // Otherwise a run finds the pages of the warm-up still mapped, and does not pay for its own.
        malloc_trim(0);
        state.ResumeTiming();
        work();
    }
}

void TimeFloor(benchmark::State& state) {
    static const auto entries = MakeEntries(MakeParts(Ledger(Rows)));
    TimeWarm(state, [] { std::ranges::for_each(entries, ReadAndIgnore); });
}

void TimeImport(benchmark::State& state, Workbook (*sheet)(unsigned), unsigned rows) {
    const auto& package = Package(sheet, rows);
    TimeWarm(state, [&] { Import(package); });
}

void TimeListing(benchmark::State& state) {
    const auto& package = Package(Ledger, Rows);
    while (state.KeepRunning()) {
        HGLOBAL list =
            GetDocumentPartNames(nullptr, nullptr, BytesOf(package), static_cast<std::uint32_t>(package.size()));
        Require(list != nullptr, "GetDocumentPartNames");
        GlobalFree(list);
    }
}

void TimeFormula(benchmark::State& state) {
    constexpr char16_t Values[] = u"1250.5\0"
                                  u"310.25\0"
                                  u"99";
    while (state.KeepRunning()) {
        BSTR result = nullptr;
        const auto status = GetFormulaResult(4, u"ROUND(SUM(R[-3]C:R[-1]C)*1.19,2)", u"#,##0.00", 1, 4, Values,
                                             std::size(Values), &result);
        Require(status == ORVANE_OK, "GetFormulaResult");
        SysFreeString(result);
    }
}

/// Of the whole process during one import, in which only the input is left of building the workbook.
double PeakMegabytes() {
    const auto& package = Package(Ledger, Rows);
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << 5; // resets the peak
    Import(package);

    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kibibytes;
    }
    return kibibytes * 1024 / 1e6;
}

/// Keeps the median time of each benchmark's repetitions, which the machine's other work moves least.
class MedianTimes : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            times_[run.run_name.function_name].push_back(run.real_accumulated_time /
                                                         static_cast<double>(run.iterations));
        }
    }

    std::map<std::string, double> Seconds() const {
        std::map<std::string, double> seconds;
        for (auto [name, times] : times_) {
            std::ranges::sort(times);
            const auto middle = times.size() / 2;
            seconds[name] = times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
        }
        return seconds;
    }

private:
    std::map<std::string, std::vector<double>> times_;
};

void PrintSummary(const std::map<std::string, double>& seconds, double peakMegabytes) {
    const double floor = seconds.at("floor");
    std::printf("floor                      %8.1f ms\n", floor * 1e3);
    std::printf("import of 1,000,000 cells  %8.1f ms, %.2f times the floor, %.0f MB at its peak\n",
                seconds.at("ledger") * 1e3, seconds.at("ledger") / floor, peakMegabytes);
    std::printf("sheet listing              %8.3f ms, %.4f%% of the floor\n", seconds.at("listing") * 1e3,
                seconds.at("listing") / floor * 100);
    std::printf("formula call               %8.2f us\n", seconds.at("formula") * 1e6);
    for (const auto& [name, sheet] : Sheets)
        std::printf("%-26s %8.2f times the time for four times the rows\n", name.c_str(),
                    seconds.at(name) / seconds.at(name + ", a quarter"));
}

} // namespace

int main(int count, char** arguments) try {
    benchmark::Initialize(&count, arguments);
    benchmark::RegisterBenchmark("floor", TimeFloor);
    benchmark::RegisterBenchmark("listing", TimeListing);
    benchmark::RegisterBenchmark("formula", TimeFormula)->Iterations(10'000);
    for (const auto& [name, sheet] : Sheets) {
        benchmark::RegisterBenchmark(name.c_str(), TimeImport, sheet, Rows);
        benchmark::RegisterBenchmark((name + ", a quarter").c_str(), TimeImport, sheet, Rows / 4);
    }

    // The summary needs all benchmarks; a selection gets the usual report.
    if (!benchmark::GetBenchmarkFilter().empty()) return benchmark::RunSpecifiedBenchmarks() == 0;
    const double peakMegabytes = PeakMegabytes();
    MedianTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);
    PrintSummary(times.Seconds(), peakMegabytes);
} catch (const std::exception& error) {
    std::fprintf(stderr, "failed: %s\n", error.what());
    return 1;
}
