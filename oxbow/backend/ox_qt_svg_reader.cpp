#include "oxbow/backend/ox_qt_svg_reader.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cmath>
#include <mutex>
#include <optional>
#include <vector>

#include "oxbow/backend/ox_qt_image_convert.h"

namespace oxbow {
namespace {

// Elements drawn, references followed; enough for any real drawing.
constexpr int64_t kMaxDrawnElements = 200000;
constexpr int kMaxDepth = 256;
constexpr int kMaxReferenceChain = 64;

// Qt SVG reports every feature it skips on the standard error; a picture it draws in part is
// still a picture.
void SilenceSvgWarnings() {
  static std::once_flag once;
  std::call_once(once, [] { QLoggingCategory::setFilterRules("qt.svg.warning=false"); });
}

// What the document costs to draw, counted before Qt builds it.
class SvgCost {
 public:
  // False for a document that is not well formed, nested too deeply or whose references draw
  // too much.
  bool Measure(const QByteArray& bytes) {
    QXmlStreamReader xml(bytes);
    std::vector<Subtree> open;
    std::optional<Subtree> root;
    while (!xml.atEnd()) {
      const QXmlStreamReader::TokenType token = xml.readNext();
      if (token == QXmlStreamReader::StartElement) {
        if (open.size() >= kMaxDepth) return false;
        open.emplace_back();
        Subtree& element = open.back();
        element.elements = 1;
        element.id = xml.attributes().value("id").toString();
        const QStringView name = xml.name();
        if (name == u"text" || name == u"tspan" || name == u"textArea") hasText_ = true;
        if (name == u"use") {
          for (const QXmlStreamAttribute& attribute : xml.attributes())
            if (attribute.name() == u"href" && attribute.value().startsWith(u'#'))
              element.references.push_back(attribute.value().mid(1).toString());
        }
      } else if (token == QXmlStreamReader::EndElement) {
        Subtree done = std::move(open.back());
        open.pop_back();
        if (!done.id.isEmpty()) ids_.insert(done.id, Subtree{{}, done.elements, done.references});
        if (open.empty()) {
          root = std::move(done);
          continue;
        }
        open.back().elements += done.elements;
        open.back().references.insert(open.back().references.end(), done.references.begin(),
                                      done.references.end());
      }
    }
    if (xml.hasError() || !root) return false;
    const std::optional<int64_t> drawn = Drawn(*root, 0);
    return drawn && *drawn <= kMaxDrawnElements;
  }

  bool HasText() const { return hasText_; }

 private:
  struct Subtree {
    QString id;
    int64_t elements = 0;
    std::vector<QString> references;
  };

  // Elements drawn for Tree with its references followed; none past the limits or in a cycle.
  std::optional<int64_t> Drawn(const Subtree& tree, int chain) {
    if (chain > kMaxReferenceChain) return std::nullopt;
    int64_t total = tree.elements;
    for (const QString& reference : tree.references) {
      const auto target = ids_.constFind(reference);
      if (target == ids_.constEnd()) continue;  // Qt draws nothing for it
      if (const auto known = drawn_.constFind(reference); known != drawn_.constEnd()) {
        total += *known;
      } else {
        const std::optional<int64_t> sub = Drawn(*target, chain + 1);
        if (!sub) return std::nullopt;
        drawn_.insert(reference, *sub);
        total += *sub;
      }
      if (total > kMaxDrawnElements) return std::nullopt;
    }
    return total;
  }

  QHash<QString, Subtree> ids_;
  QHash<QString, int64_t> drawn_;
  bool hasText_ = false;
};

// A renderer for a document that passed the cost checks; none otherwise.
std::optional<QSize> LoadChecked(const uint8_t* data, size_t size, QSvgRenderer& renderer) {
  if (!data || size == 0 || size > kMaxSvgBytes) return std::nullopt;
  const QByteArray bytes =
      QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  SvgCost cost;
  if (!cost.Measure(bytes)) return std::nullopt;
  // Laying out text needs the application's font database.
  if (cost.HasText() && !QGuiApplication::instance()) return std::nullopt;
  SilenceSvgWarnings();
  if (!renderer.load(bytes) || !renderer.isValid()) return std::nullopt;
  // Beyond the size limit only as far as ReadSvgSize tells it.
  const QSize nominal = renderer.defaultSize();
  if (nominal.width() < 1 || nominal.height() < 1) return std::nullopt;
  return nominal;
}

}  // namespace

bool ReadSvgSize(const uint8_t* data, size_t size, int& width, int& height) {
  QSvgRenderer renderer;
  const std::optional<QSize> nominal = LoadChecked(data, size, renderer);
  if (!nominal) return false;
  width = nominal->width();
  height = nominal->height();
  return true;
}

bool DrawSvg(const uint8_t* data, size_t size, const ToxRect& region, int width, int height,
             ToxDecodedImage& out) {
  const double regionWidth = double(region.Right) - region.Left;
  const double regionHeight = double(region.Bottom) - region.Top;
  if (!ImageSizeAllowed(width, height) || !(regionWidth > 0 && regionHeight > 0) ||
      !std::isfinite(regionWidth) || !std::isfinite(regionHeight))
    return false;
  QSvgRenderer renderer;
  const std::optional<QSize> nominal = LoadChecked(data, size, renderer);
  if (!nominal) return false;
  ToxDecodedImage drawn;
  drawn.width = width;
  drawn.height = height;
  drawn.pixels.assign(size_t(width) * size_t(height) * 4, 0);
  QImage image(drawn.pixels.data(), width, height, qsizetype(width) * 4,
               QImage::Format_RGBA8888_Premultiplied);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(width / regionWidth, height / regionHeight);
    painter.translate(-double(region.Left), -double(region.Top));
    const QRectF picture(0, 0, nominal->width(), nominal->height());
    painter.setClipRect(picture);
    renderer.render(&painter, picture);
  }
  out = std::move(drawn);
  return true;
}

}  // namespace oxbow
