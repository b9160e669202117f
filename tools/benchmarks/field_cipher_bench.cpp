// Throughput of the field cipher on 1 KiB values (stored values are far
// shorter; this measures the cost per byte).
#include <benchmark/benchmark.h>

#include "data/field_cipher.h"

namespace tavora {
namespace {

constexpr qsizetype kValueSize = 1024;

// Repeats the pattern until the text reaches at least kValueSize characters, then cuts it to
// exactly that many, mixing characters from outside ASCII with plain digits.
QString value() {
    const QString pattern = QStringLiteral("Zażółć gęślą jaźń 0123456789 ");
    QString text;
    while (text.size() < kValueSize) {
        text += pattern;
    }
    text.truncate(kValueSize);
    return text;
}

// Each iteration enciphers and then deciphers, so the time covers a full round trip per value.
void encipherThenDecipher(benchmark::State& state) {
    const QString plain = value();
    for (auto _ : state) {
        const QString stored = encipherField(plain);
        QString back = decipherField(stored);
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(state.iterations() * kValueSize);
}
BENCHMARK(encipherThenDecipher);

void encipher(benchmark::State& state) {
    const QString plain = value();
    for (auto _ : state) {
        QString stored = encipherField(plain);
        benchmark::DoNotOptimize(stored);
    }
    state.SetBytesProcessed(state.iterations() * kValueSize);
}
BENCHMARK(encipher);

void decipher(benchmark::State& state) {
    // The value is enciphered once before the loop, so only deciphering is timed.
    const QString stored = encipherField(value());
    for (auto _ : state) {
        QString plain = decipherField(stored);
        benchmark::DoNotOptimize(plain);
    }
    state.SetBytesProcessed(state.iterations() * kValueSize);
}
BENCHMARK(decipher);

}  // namespace
}  // namespace tavora
