#pragma once
// The rendering of a bound statement tree as SQLite SQL. Private to the engine.
#include "JetBinder.h"
#include "JetJoinRewrite.h"
#include "JetSqlAst.h"
#include "JetSqlTranslator.h"

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace Jet::Sql {

// The SQLite text being written, in UTF-8, into a buffer that grows ahead.
class Out {
 public:
  void reserve(qsizetype n) {
    if (buf_.size() < n) buf_.resize(n);
  }
  // The text so far; the buffer starts over.
  QByteArray take() {
    buf_.truncate(len_);
    len_ = 0;
    return std::move(buf_);
  }
  Out& operator+=(const char* ascii) { return *this += std::string_view(ascii); }
  Out& operator+=(char c) {
    *room(1) = c;
    ++len_;
    return *this;
  }
  Out& operator+=(std::string_view ascii) {
    std::memcpy(room(static_cast<qsizetype>(ascii.size())), ascii.data(), ascii.size());
    len_ += static_cast<qsizetype>(ascii.size());
    return *this;
  }
  Out& operator+=(QChar c) { return *this += QStringView(&c, 1); }
  Out& operator+=(QStringView text);  // as UTF-8
  void number(qint64 n) {
    char buf[24];
    int k = 0;
    const bool negative = n < 0;
    quint64 v = negative ? 0 - static_cast<quint64>(n) : static_cast<quint64>(n);
    do {
      buf[k++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v);
    if (negative) *this += '-';
    while (k) *this += buf[--k];
  }

 private:
  char* room(qsizetype more) {
    if (len_ + more > buf_.size()) buf_.resize(std::max<qsizetype>(buf_.size() * 2, len_ + more + 128));
    return buf_.data() + len_;
  }
  QByteArray buf_;
  qsizetype len_ = 0;
};

enum Prec : int {
  kNone = 0,
  kOr = 1,
  kAnd = 2,
  kNot = 3,
  kEquality = 4,  // = <> IS IN LIKE BETWEEN
  kRelation = 5,  // < > <= >=
  kAdd = 7,
  kMul = 8,
  kConcat = 9,  // ||
  kUnary = 10,
  kPrimary = 11,
};

// A name as an SQLite identifier ("...", doubled quotes).
void appendIdent(Out& out, QStringView name);
// <table>.<name>, the stored name of an index.
QString dotted(const QString& table, QStringView name);
// A Jet string token ('...' or "...", doubled quotes) as an SQLite literal.
void appendStringToken(Out& out, QStringView token);
// A text value as an SQLite literal.
void appendStringValue(Out& out, QStringView value);

class Renderer {
 public:
  Renderer(Context& cx, const Dialect& dialect, Out& out) : cx_(cx), dialect_(dialect), out_(out) {}

  // Block: the rowid of the one stored key part, then the columns, FROM, and
  // nothing after (see Translation::lookupBlockSql). Count: SELECT count(*),
  // FROM and WHERE, for a select without TOP, DISTINCT or grouping.
  enum class Mode { Rows, Keys, Row, Block, Count, After };
  void query(const Query* q);
  void unorderedQuery(const Query* q);
  static bool atMostOneRow(const Query* q);
  // The ORDER BY orders the rows (it is not only constants, which Jet ignores).
  static bool sortsRows(Span<OrderItem*> order);
  void select(const Select* s, Span<OrderItem*> order, Mode mode, int keyBase = 0);
  void expr(const Expr* e, int prec);
  void from(const Select* s);
  void fromItems(Span<TableRef*> items);
  // Money: an expression of type Currency is written as its whole number of
  // ten-thousandths, as the field holds it. unitsOf writes any number so;
  // realOf writes any expression as a plain number (money as the amount).
  void unitsOf(const Expr* e);
  void realOf(const Expr* e, int prec);
  void where(const Expr* w);
  void columnRef(const TableRef* src, int col);
  void outputValue(const OutCol& c);
  void tableName(const TableRef* t);
  void leaf(const TableRef* t);
  // A FROM list that every table's rowid can be read from.
  bool flatFrom(Span<TableRef*> items);

  bool nestedFrom = false;  // some join had to stay nested (rowids unreachable)
  // Keys and Row modes: the sources (by their place in the select's sources)
  // whose rowid the other parts decide; see Translation::lookupParts.
  const std::vector<bool>* lookupParts = nullptr;
  // Tables left out of the joins a statement renders (looked-up tables that
  // nothing but their own join condition reads).
  const std::vector<const TableRef*>* omitted = nullptr;
  // The tables DISTINCTROW groups the rows by; empty when it changes nothing.
  std::vector<const TableRef*> distinctRowTables(const Select* s) const;

 private:
  void selectList(const Select* s, Mode mode, bool positionalNames);
  void filters(const Select* s);  // WHERE, GROUP BY, HAVING
  void orderKey(const Select* s, const OrderItem* o);
  void orderKeys(const Select* s, Span<OrderItem*> order);
  void topWithTies(const Select* s, Span<OrderItem*> order, Mode mode);
  void steps(const std::vector<Step>& seq);
  void nested(const TableRef* t);
  void function(std::string_view name, std::initializer_list<const Expr*> args);
  // An operand of arithmetic: text takes part as the number it holds, and text
  // that holds no number is a data type mismatch, as in Jet.
  void number(const Expr* e, int precedence);
  void concatOperands(const Expr* e, bool& first);
  void collated(const Expr* e);
  // text LIKE a pattern with a fixed beginning, as an index range and the LIKE; False: nothing written.
  bool prefixRange(const Expr* e);
  bool orderCollation(const Expr* e) const;
  void comparison(const Expr* e);
  const std::vector<OutCol>* unionOutputs_ = nullptr;  // the columns a union's later member gives values for
  // A money expression whose SQL differs from the plain one; false: nothing written.
  bool moneyExpr(const Expr* e);
  void callExpr(const Expr* e);
  // Operands compared as ten-thousandths, or else as plain numbers.
  void comparedOperand(const Expr* e, bool units, int prec);
  void truth(const Expr* e);
  // The expression itself, without the check of a condition's value.
  void plainExpr(const Expr* e, int prec);
  // The steps of plainExpr, one kind of expression each.
  void nameExpr(const Expr* e);
  void aggregateExpr(const Expr* e);
  void binaryExpr(const Expr* e, int own);
  void sumExpr(const Expr* e, int own);
  void testedOperand(const Expr* a, bool money, bool units, bool nocase);
  void betweenExpr(const Expr* e);
  void inListExpr(const Expr* e);
  void inQueryExpr(const Expr* e);
  void subqueryExpr(const Expr* e);
  void likeExpr(const Expr* e);

  void planFrom(Span<TableRef*> items);

  struct Planned {
    bool flat = false;
    std::vector<Step> steps;
  };
  Context& cx_;
  const Dialect& dialect_;
  Out& out_;
  std::vector<Planned> plan_;
  std::vector<int> order_;
};

}  // namespace Jet::Sql
