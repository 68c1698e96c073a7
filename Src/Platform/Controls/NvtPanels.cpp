/*
 * Implements the plain and bottom containers and two process-wide registries, one of data contexts
 * and one of shared-value channels. Each nvtDataContext and NvtGValue adds itself to its static
 * list when built and removes itself when destroyed. Announce and SetValue walk a copy of that
 * list and skip null pointers and the sender. Channel values are stored under lowercased names, so
 * reads and writes ignore case just as the name comparisons do.
 */
#include "NvtPanels.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QPointer>

nvtPanel::nvtPanel(QWidget* parent) : QFrame(parent) { setFrameShape(QFrame::NoFrame); }

nvtBottomPanel::nvtBottomPanel(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::StyledPanel);
  caption_ = new QLabel(this);
  caption_->setObjectName(QStringLiteral("caption"));
  // Lowering the label puts it beneath sibling widgets, so controls placed on the bar draw over
  // the status text.
  caption_->lower();
}

QString nvtBottomPanel::Caption() const { return caption_->text(); }
void nvtBottomPanel::SetCaption(const QString& caption) { caption_->setText(caption); }

void nvtBottomPanel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // The caption fills the bar's height with a 4-pixel margin on each side; a bar 200 wide gives a
  // label at x 4 that is 192 wide.
  caption_->setGeometry(4, 0, width() - 8, height());
}

nvtElastic::nvtElastic(QWidget* parent) : QFrame(parent) { setFrameShape(QFrame::NoFrame); }

// ---- data contexts ----

namespace {
// The function-local static is built on first use, so constructors that run early still find the
// list.
QList<QPointer<nvtDataContext>>& contexts() {
  static QList<QPointer<nvtDataContext>> list;
  return list;
}

struct Channels {
  QHash<QString, QVariant> values;
  QList<QPointer<NvtGValue>> members;
};
Channels& channels() {
  static Channels c;
  return c;
}
}  // namespace

nvtDataContext::nvtDataContext(QWidget* parent) : QWidget(parent) {
  setVisible(false);
  contexts().append(this);
}

nvtDataContext::~nvtDataContext() { contexts().removeAll(this); }

void nvtDataContext::Announce() {
  // An unnamed context announces to nobody.
  if (context_.isEmpty()) return;
  // Iterate a copy so Changed handlers that create or destroy contexts do not alter the list being
  // walked.
  const auto all = contexts();
  for (const QPointer<nvtDataContext>& other : all)
    if (other && other != this && other->context_.compare(context_, Qt::CaseInsensitive) == 0) emit other->Changed();
}

NvtGValue::NvtGValue(QWidget* parent) : QWidget(parent) {
  setVisible(false);
  channels().members.append(this);
}

NvtGValue::~NvtGValue() { channels().members.removeAll(this); }

// An unset channel yields an invalid QVariant, which is Null.
QVariant NvtGValue::Value() const { return channels().values.value(channel_.toLower()); }

void NvtGValue::SetValue(const QVariant& value) {
  // The sender stores the value but gets no Change itself; only other members of the channel are
  // told.
  channels().values.insert(channel_.toLower(), value);
  const auto all = channels().members;
  for (const QPointer<NvtGValue>& other : all)
    if (other && other != this && other->channel_.compare(channel_, Qt::CaseInsensitive) == 0) emit other->Change();
}

QString NvtGValue::DebugText() {
  // Keys are the lowercased channel names, so the text shows them in lowercase.
  QStringList channelNames = channels().values.keys();
  channelNames.sort();
  QString out;
  for (const QString& name : channelNames)
    out += name + QStringLiteral(" = ") + channels().values.value(name).toString() + QStringLiteral("\r\n");
  return out;
}
