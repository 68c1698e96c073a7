/*
 * Draws the tool-bar pictures with QPainter in a 24-unit square, so no image files are needed.
 * drawing maps an image name to a drawing function. Icon renders that function twice, at 24 and 48
 * pixels, scaling so the same coordinates fill both sizes, and sets the default outline pen before
 * each drawing. Shared helpers draw the page, text lines, person and calendar that several
 * pictures reuse. An unknown name gives an empty function and so a null icon. Images lists the
 * names drawing knows, and the two lists have to be kept in step by hand.
 */
#include "ToolbarIcons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <functional>

namespace ToolbarIcons {

namespace {

// Colours of the set: dark outlines on light faces, one accent per kind.
const QColor kLine(48, 56, 72);
const QColor kPaper(250, 250, 246);
const QColor kBlue(52, 110, 190);
const QColor kGreen(46, 140, 80);
const QColor kRed(196, 60, 50);
const QColor kGold(226, 170, 40);

// A page with its upper right corner folded; the inner area for drawing on it.
QRectF page(QPainter& p, const QColor& face = kPaper) {
  // The outline runs from (5, 2.5) to (19.5, 21.5) with the top-right corner cut along (15, 2.5)
  // to (19.5, 7). The two lines after it draw the fold.
  QPainterPath path;
  path.moveTo(5, 2.5);
  path.lineTo(15, 2.5);
  path.lineTo(19.5, 7);
  path.lineTo(19.5, 21.5);
  path.lineTo(5, 21.5);
  path.closeSubpath();
  p.setBrush(face);
  p.drawPath(path);
  p.drawLine(QPointF(15, 2.5), QPointF(15, 7));
  p.drawLine(QPointF(15, 7), QPointF(19.5, 7));
  // The returned area, x 7 to 17.5 and y 9 to 19.5, lies below the fold inside the page.
  return QRectF(7, 9, 10.5, 10.5);
}

void textLines(QPainter& p, const QRectF& r, int lines) {
  p.save();
  p.setPen(QPen(kLine, 1.2));
  for (int i = 0; i < lines; ++i) {
    const double y = r.top() + 1 + i * (r.height() - 2) / std::max(1, lines - 1);
    p.drawLine(QPointF(r.left(), y), QPointF(r.right() - (i % 2) * 2.5, y));
  }
  p.restore();
}

// The head is a circle of radius 2.8 × scale, centred 3.2 × scale above at. The body is an arch
// from at.x ± 5.2 × scale, 6 × scale below at, and both are outlined with the caller's pen.
void person(QPainter& p, const QPointF& at, double scale, const QColor& colour) {
  p.save();
  p.setBrush(colour);
  p.drawEllipse(QPointF(at.x(), at.y() - 3.2 * scale), 2.8 * scale, 2.8 * scale);
  QPainterPath body;
  body.moveTo(at.x() - 5.2 * scale, at.y() + 6 * scale);
  body.cubicTo(at.x() - 5.2 * scale, at.y() - 0.5 * scale, at.x() + 5.2 * scale, at.y() - 0.5 * scale,
               at.x() + 5.2 * scale, at.y() + 6 * scale);
  body.closeSubpath();
  p.drawPath(body);
  p.restore();
}

// The calendar has a paper face, a red header band 4.5 high and two rings. The plain variant fills
// the face with a 3 × 4 grid of 2 × 2 squares: columns from x 5.2 in steps of 3.7, rows from y 11
// in steps of 3.3.
void calendar(QPainter& p, bool today) {
  p.setBrush(kPaper);
  p.drawRoundedRect(QRectF(3, 4.5, 18, 17), 1.5, 1.5);
  p.setBrush(kRed);
  p.drawRect(QRectF(3, 4.5, 18, 4.5));
  p.setBrush(kLine);
  p.drawRoundedRect(QRectF(7, 2, 1.8, 4.5), 0.8, 0.8);
  p.drawRoundedRect(QRectF(15.2, 2, 1.8, 4.5), 0.8, 0.8);
  if (today) {
    // Today's date, ringed.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBlue, 1.8));
    p.drawEllipse(QPointF(12, 15), 4.2, 4);
    // The pen is dropped so the centre dot has no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(12, 15), 1.6, 1.6);
    // Returns before the grid, so today's picture shows only the ring.
    return;
  }
  p.setPen(Qt::NoPen);
  p.setBrush(kLine);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 4; ++col) p.drawRect(QRectF(5.2 + col * 3.7, 11 + row * 3.3, 2, 2));
}

using Draw = std::function<void(QPainter&)>;

// Names are compared exactly and case-sensitively, so "new" gives no picture.
Draw drawing(const QString& image) {
  if (image == u"New")
    return [](QPainter& p) {
      page(p);
      // A green plus centred at (12, 15) inside the page's drawing area.
      p.setPen(QPen(kGreen, 2.4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(12, 11), QPointF(12, 19));
      p.drawLine(QPointF(8, 15), QPointF(16, 15));
    };
  if (image == u"Contact")  // the customer card
    return [](QPainter& p) {
      p.setBrush(kPaper);
      p.drawRoundedRect(QRectF(2, 5, 20, 14), 2, 2);
      // A small person on the left of the card, with text lines to its right.
      person(p, QPointF(7.5, 12.5), 0.75, kBlue);
      textLines(p, QRectF(12, 9, 8, 7), 3);
    };
  // At scale 1.55 the head radius is about 4.3 and the body spans about 12 ± 8.1, nearly the full
  // square.
  if (image == u"Person") return [](QPainter& p) { person(p, QPointF(12, 12), 1.55, kBlue); };
  if (image == u"Company")
    return [](QPainter& p) {
      // A tall block from x 4 to 15 and a short one from 15 to 21, with four rows of two windows
      // and two windows on the short block.
      p.setBrush(QColor(200, 208, 222));
      p.drawRect(QRectF(4, 4, 11, 17.5));
      p.drawRect(QRectF(15, 10, 6, 11.5));
      p.setPen(Qt::NoPen);
      p.setBrush(kBlue);
      for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col) p.drawRect(QRectF(6 + col * 4.5, 6.5 + row * 3.5, 2.2, 2));
      p.drawRect(QRectF(17, 12.5, 2, 2));
      p.drawRect(QRectF(17, 16.5, 2, 2));
    };
  if (image == u"Calendar") return [](QPainter& p) { calendar(p, false); };
  if (image == u"TavmirToday") return [](QPainter& p) { calendar(p, true); };
  if (image == u"Phone")
    return [](QPainter& p) {
      // A handset: two ends joined by a curved grip.
      p.setBrush(kLine);
      QPainterPath grip;
      grip.moveTo(4, 9);
      grip.cubicTo(8, 2.5, 16, 2.5, 20, 9);
      grip.lineTo(17.5, 11.5);
      grip.cubicTo(14.5, 7.5, 9.5, 7.5, 6.5, 11.5);
      grip.closeSubpath();
      p.drawPath(grip);
      p.drawRoundedRect(QRectF(3, 8.5, 5, 4), 1.2, 1.2);
      p.drawRoundedRect(QRectF(16, 8.5, 5, 4), 1.2, 1.2);
      p.setBrush(kPaper);
      p.drawRoundedRect(QRectF(6, 13, 12, 8.5), 1.5, 1.5);
      p.setPen(Qt::NoPen);
      p.setBrush(kLine);
      for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 3; ++col) p.drawEllipse(QPointF(9 + col * 3, 15.5 + row * 3), 0.9, 0.9);
    };
  if (image == u"ToDo")
    return [](QPainter& p) {
      p.setBrush(kPaper);
      p.drawRoundedRect(QRectF(3.5, 2.5, 17, 19), 1.5, 1.5);
      // Three rows at y 7, 12 and 17, each a green tick followed by a text line.
      for (int i = 0; i < 3; ++i) {
        const double y = 7 + i * 5;
        p.setPen(QPen(kGreen, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(5.5, y), QPointF(7, y + 1.6), QPointF(9.8, y - 1.8)}));
        p.setPen(QPen(kLine, 1.2));
        p.drawLine(QPointF(11.5, y), QPointF(18.5, y));
      }
    };
  if (image == u"Offer")
    return [](QPainter& p) {
      const QRectF r = page(p);
      // The text lines start 1 above the page area (y 8) and fill 4 units; the gold coin at (15,
      // 17) sits below them.
      textLines(p, QRectF(r.left(), r.top() - 1, r.width(), 4), 2);
      p.setBrush(kGold);
      p.drawEllipse(QPointF(15, 17), 4, 4);
      p.setPen(QPen(kLine, 1.2));
      p.drawLine(QPointF(15, 14.8), QPointF(15, 19.2));
    };
  if (image == u"Project")
    return [](QPainter& p) {
      // Bars of a plan over time.
      p.setPen(QPen(kLine, 1.2));
      p.drawLine(QPointF(3, 3), QPointF(3, 21));
      p.drawLine(QPointF(3, 21), QPointF(21, 21));
      p.setPen(Qt::NoPen);
      p.setBrush(kBlue);
      p.drawRect(QRectF(4.5, 5, 8, 3));
      p.setBrush(kGreen);
      p.drawRect(QRectF(9, 10, 9, 3));
      p.setBrush(kGold);
      p.drawRect(QRectF(13, 15, 7, 3));
    };
  if (image == u"MassPrint")
    return [](QPainter& p) {
      // A sheet going in, the printer body, a sheet coming out with text lines, and a green light
      // at the right.
      p.setBrush(kPaper);
      p.drawRect(QRectF(7, 2.5, 10, 7));
      p.setBrush(QColor(170, 176, 190));
      p.drawRoundedRect(QRectF(2.5, 9, 19, 8.5), 1.5, 1.5);
      p.setBrush(kPaper);
      p.drawRect(QRectF(7, 14.5, 10, 7));
      textLines(p, QRectF(8.5, 16.5, 7, 3.5), 2);
      p.setPen(Qt::NoPen);
      p.setBrush(kGreen);
      p.drawEllipse(QPointF(18.5, 11.5), 1, 1);
    };
  if (image == u"Word")
    return [](QPainter& p) {
      const QRectF r = page(p);
      // Two lines at y 7 and 8, above the page area, leave room for the blue W below.
      textLines(p, QRectF(r.left(), r.top() - 3, r.width(), 3), 2);
      p.setPen(QPen(kBlue, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(QPolygonF(
          {QPointF(7.5, 12.5), QPointF(9.5, 19.5), QPointF(12, 14.5), QPointF(14.5, 19.5), QPointF(16.5, 12.5)}));
    };
  if (image == u"Spreadsheet")
    return [](QPainter& p) {
      p.setBrush(kPaper);
      p.drawRect(QRectF(2.5, 4, 19, 16));
      p.setPen(Qt::NoPen);
      p.setBrush(kGreen);
      p.drawRect(QRectF(3, 4.5, 18, 3.5));
      p.setPen(QPen(kLine, 1));
      // Rows at y 8, 12 and 16; columns at x 8.8 and 15.1.
      for (int i = 1; i < 4; ++i) p.drawLine(QPointF(2.5, 4 + i * 4), QPointF(21.5, 4 + i * 4));
      for (int i = 1; i < 3; ++i) p.drawLine(QPointF(2.5 + i * 6.3, 4), QPointF(2.5 + i * 6.3, 20));
    };
  if (image == u"Help")
    return [](QPainter& p) {
      p.setBrush(kBlue);
      p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
      QFont f = p.font();
      f.setPixelSize(15);
      f.setBold(true);
      p.setFont(f);
      p.setPen(Qt::white);
      // A white bold "?" 15 pixels high, centred on the blue disc.
      p.drawText(QRectF(2.5, 2.5, 19, 19), Qt::AlignCenter, QStringLiteral("?"));
    };
  // An empty function tells Icon the name is unknown.
  return {};
}

}  // namespace

QIcon Icon(const QString& image) {
  const Draw draw = drawing(image);
  if (!draw) return {};
  QIcon icon;
  // Scaling by size / 24 gives 1 for 24 pixels and 2 for 48, so each drawing is written once in
  // 24-unit coordinates.
  for (const int size : {24, 48}) {
    QPixmap pixmap(size, size);
    // A transparent fill keeps the corners outside each shape see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 24.0, size / 24.0);
    p.setPen(QPen(kLine, 1.2));
    draw(p);
    // The painter is ended before the pixmap is handed to the icon.
    p.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

// Icon does not depend on the order of this list.
QStringList Images() {
  return {QStringLiteral("New"),         QStringLiteral("Contact"),   QStringLiteral("Person"),
          QStringLiteral("Company"),     QStringLiteral("Calendar"),  QStringLiteral("TavmirToday"),
          QStringLiteral("Phone"),       QStringLiteral("ToDo"),      QStringLiteral("Offer"),
          QStringLiteral("Project"),     QStringLiteral("MassPrint"), QStringLiteral("Word"),
          QStringLiteral("Spreadsheet"), QStringLiteral("Help")};
}

}  // namespace ToolbarIcons
