// Reading and writing wide documents: one element with N children, each
// holding a stored value, looked up one by one by name as the file readers
// do and built through lookups that create as the writers do. Every step
// should be linear in N.
#include <benchmark/benchmark.h>

#include "data/xml_document.h"

namespace tavora {
namespace {

QString childName(qsizetype i) {
    return QStringLiteral("Gracz") + QString::number(i);
}

// Built by lookups that create, as the file writers build their documents.
void build(XmlDocument& document, qsizetype children) {
    XmlNode* top = document.node(u"Gracze", true);
    for (qsizetype i = 0; i < children; ++i) {
        top->childByName(childName(i), true)->setText(QStringLiteral("urqORfiConCcqIsMs+3VFQ=="));
    }
}

QByteArray fileOf(qsizetype children) {
    XmlDocument document;
    document.setUnicode(true);
    build(document, children);
    return document.toFileBytes();
}

// Read every child back by name, in upper case as the readers ask.
qsizetype readAll(XmlDocument& document, qsizetype children) {
    XmlNode* top = document.node(u"GRACZE", true);
    qsizetype total = 0;
    for (qsizetype i = 0; i < children; ++i) {
        total += top->childByName(childName(i).toUpper(), true)->text().size();
    }
    return total;
}

void readAndWrite(benchmark::State& state) {
    const qsizetype children = state.range(0);
    const QByteArray file = fileOf(children);
    for (auto _ : state) {
        XmlDocument document;
        document.loadFromBuffer(file);
        benchmark::DoNotOptimize(readAll(document, children));
        QByteArray written = document.toFileBytes();
        benchmark::DoNotOptimize(written);
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(readAndWrite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void read(benchmark::State& state) {
    const qsizetype children = state.range(0);
    const QByteArray file = fileOf(children);
    for (auto _ : state) {
        XmlDocument document;
        document.loadFromBuffer(file);
        benchmark::DoNotOptimize(readAll(document, children));
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(read)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void buildAndWrite(benchmark::State& state) {
    const qsizetype children = state.range(0);
    for (auto _ : state) {
        XmlDocument document;
        document.setUnicode(true);
        build(document, children);
        QByteArray written = document.toFileBytes();
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(buildAndWrite)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void write(benchmark::State& state) {
    XmlDocument document;
    document.setUnicode(true);
    build(document, state.range(0));
    for (auto _ : state) {
        QByteArray written = document.toFileBytes();
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(write)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void buildOnly(benchmark::State& state) {
    for (auto _ : state) {
        XmlDocument document;
        build(document, state.range(0));
        benchmark::DoNotOptimize(document.root().childCount());
    }
}
BENCHMARK(buildOnly)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tavora
