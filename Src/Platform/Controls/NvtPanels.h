#pragma once
// Containers and the invisible helpers of the library.
#include <QFrame>
#include <QVariant>
#include <QWidget>

class QLabel;

// A plain container.
class nvtPanel : public QFrame {
  Q_OBJECT
 public:
  explicit nvtPanel(QWidget* parent = nullptr);
};

// The bar at the bottom of a window; its caption is a status line at its left.
class nvtBottomPanel : public QFrame {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
 public:
  explicit nvtBottomPanel(QWidget* parent = nullptr);
  QString Caption() const;
  void SetCaption(const QString& caption);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QLabel* caption_ = nullptr;
};

// A container whose children the form lays out to its size.
class nvtElastic : public QFrame {
  Q_OBJECT
 public:
  explicit nvtElastic(QWidget* parent = nullptr);
};

// Names a kind of data (`context`, for example "CampParticip"); Announce()
// tells every other data context of the same name (without regard to case)
// that the data changed, by its Changed signal.
class nvtDataContext : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString context READ context WRITE setContext)
 public:
  explicit nvtDataContext(QWidget* parent = nullptr);
  ~nvtDataContext() override;
  QString context() const { return context_; }
  void setContext(const QString& context) { context_ = context; }
  void Announce();

 signals:
  void Changed();

 private:
  QString context_;
};

// A value shared by name: every NvtGValue of one `channelname` holds the same
// Value; setting it on one raises Change on the others.
class NvtGValue : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString channelname READ channelname WRITE setChannelname)
  Q_PROPERTY(QVariant Value READ Value WRITE SetValue)
 public:
  explicit NvtGValue(QWidget* parent = nullptr);
  ~NvtGValue() override;
  QString channelname() const { return channel_; }
  void setChannelname(const QString& name) { channel_ = name; }
  QVariant Value() const;
  void SetValue(const QVariant& value);
  // Every channel that holds a value, one line each: "<channel> = <value>", sorted by channel.
  static QString DebugText();

 signals:
  void Change();

 private:
  QString channel_;
};
