// What adding a photo costs: a 4000 x 3000 JPEG stored with an article as the picture dialog stores
// it (decoded, scaled to the full-size and the thumbnail width, both encoded, both written to the
// database and committed), beside QImage decoding, smoothly scaling to 800 pixels and encoding the
// same picture alone. The third benchmark adds 50 such pictures and reads the resident memory
// after the 1st, 5th, 10th, 25th and 50th: past the first few it must not grow.

#include "content/dm_Content.h"
#include "content/fy_PictureManager.h"
#include "db/fy_Query.h"
#include "db/fy_Transaction.h"
#include "fy_BenchDatabase.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <fstream>
#include <memory>
#include <string>

namespace {

/// A photo-like picture: gradients, shapes and fine noise, so the encoder has real work.
QString makePhoto(const QTemporaryDir &dir)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 3000);
    sky.setColorAt(0, QColor(20, 60, 120));
    sky.setColorAt(1, QColor(30, 140, 90));
    painter.fillRect(image.rect(), sky);
    QRandomGenerator random(42);
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(
            QColor::fromHsv(random.bounded(360), 120 + random.bounded(120), 80 + random.bounded(170)));
        painter.setPen(Qt::NoPen);
        const int r = 20 + random.bounded(200);
        painter.drawEllipse(QPoint(random.bounded(4000), random.bounded(3000)), r, r / 2 + 5);
    }
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int n = int(random.bounded(17)) - 8;
            const QRgb p = line[x];
            line[x] = qRgb(
                qBound(0, qRed(p) + n, 255), qBound(0, qGreen(p) + n, 255), qBound(0, qBlue(p) + n, 255));
        }
    }
    const QString file = dir.filePath(QStringLiteral("photo.jpg"));
    if (!image.save(file, "JPEG", 90))
        throw std::runtime_error("cannot write the photo");
    return file;
}

double residentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024.0;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

struct TfyBenchContent
{
    QTemporaryDir dir;
    QString photo = makePhoto(dir);
    std::unique_ptr<TfyConnection> connection = ConnectBenchCopy(dir, QStringLiteral(FY_DB_TEMPLATE));
    TfyTransaction trFinn{*connection};
    TdmContent content{*connection, trFinn};
    TfyPictureManager manager{content};
    int article = 0;

    TfyBenchContent()
    {
        TfyQuery query(*connection, trFinn);
        query.setSql(
            QStringLiteral("select first 1 article_id from species where latin = 'Betta splendens'"));
        query.open();
        article = query.field(QStringLiteral("ARTICLE_ID")).toInt();
        query.close();
        trFinn.commit();
    }

    void add()
    {
        manager.AddPicture(article, photo, false);
        content.trContent.commit();
    }
};

TfyBenchContent &bench()
{
    static TfyBenchContent b;
    return b;
}

void BM_AddPicture(benchmark::State &state)
{
    TfyBenchContent &b = bench();
    for (auto _ : state)
        b.add();
}
BENCHMARK(BM_AddPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

void BM_QImageAlone(benchmark::State &state)
{
    const QString photo = bench().photo;
    for (auto _ : state) {
        QImage image;
        image.load(photo, "JPEG");
        const QImage scaled = image.scaled(800, 600, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        scaled.save(&buffer, "JPEG", 75);
        benchmark::DoNotOptimize(jpeg.data());
    }
}
BENCHMARK(BM_QImageAlone)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

void BM_ResidentOver50Pictures(benchmark::State &state)
{
    TfyBenchContent &b = bench();
    for (auto _ : state) {
        state.counters["MiB_before"] = residentMiB();
        for (int i = 1; i <= 50; ++i) {
            b.add();
            if (i == 1 || i == 5 || i == 10 || i == 25 || i == 50)
                state.counters["MiB_after_" + std::to_string(i)] = residentMiB();
        }
    }
}
BENCHMARK(BM_ResidentOver50Pictures)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
