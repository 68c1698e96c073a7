// The global and database context objects over a copy of the main database.
#include "NvtLibFixture.h"

#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetWorkspace.h"

namespace {

// Adds two users beside the fixture's own: HJ, a developer with no other rights, and PS, a super
// user whose name holds a '*' for the literal search. It then binds the global context to the main
// database as user kqNo.
class GlobalContextTest : public NvtLibFixture {
 protected:
  void SetUp() override {
    NvtLibFixture::SetUp();
    mainDb->Execute(
        QStringLiteral("INSERT INTO [user] (User_ID, User_Navn, User_Master, User_Super, User_Dev, User_brugere) "
                       "VALUES ('HJ', 'Hans Jensen', False, False, True, False)"));
    mainDb->Execute(
        QStringLiteral("INSERT INTO [user] (User_ID, User_Navn, User_Master, User_Super, User_Dev, User_brugere) "
                       "VALUES ('PS', 'Per *Special', False, True, False, False)"));
    // The user numbers are read back from the table, not assumed.
    hjNo = number(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'HJ'"));
    psNo = number(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'PS'"));
    // Binding comes after the inserts: the current user's rights are read at binding, as
    // KnowsTheLoggedOnUsersRights shows.
    globalContext.Bind(mainDb, kqNo);
  }
  int number(const QString& sql) { return mainDb->Select(sql).rows.at(0).at(0).toInt(); }
  static QStringList displayFields(const std::shared_ptr<Jet::Recordset>& rs) {
    QStringList names;
    // A set with both EOF and BOF true is empty, so an empty list is returned before MoveFirst is
    // tried. Otherwise the set is rewound and DisplayField is collected from each row.
    if (rs->EOF() && rs->BOF()) return names;
    for (rs->MoveFirst(); !rs->EOF(); rs->MoveNext())
      names << rs->Fields(QStringLiteral("DisplayField")).Value().toString();
    return names;
  }
  int hjNo = 0;
  int psNo = 0;
};

TEST_F(GlobalContextTest, LooksUsersUpByNumberAndName) {
  GlobalUsers& users = globalContext.Users();
  EXPECT_EQ(users.UserId(hjNo), QStringLiteral("HJ"));
  EXPECT_EQ(users.UserName(hjNo), QStringLiteral("Hans Jensen"));
  EXPECT_EQ(users.DisplayName(hjNo), QStringLiteral("Hans Jensen"));
  EXPECT_EQ(users.Field(hjNo, QStringLiteral("user_dev")).toBoolean(), true);
  // The lookup by name ignores case. An unknown name gives a Null Variant, an unknown number an
  // empty QString, and an unknown column a Null value.
  EXPECT_EQ(users.UserNumber(QStringLiteral("hans jensen")), Vb::Variant(hjNo));
  EXPECT_TRUE(users.UserNumber(QStringLiteral("Nobody")).isNull());
  EXPECT_EQ(users.UserId(999999), QString());
  EXPECT_TRUE(users.Field(hjNo, QStringLiteral("NoSuchColumn")).isNull());
}

TEST_F(GlobalContextTest, FindsUsersByTheTypedTextTakenLiterally) {
  GlobalUsers& users = globalContext.Users();
  EXPECT_EQ(displayFields(users.Find(QStringLiteral("h"))), (QStringList{"Hans Jensen"}));
  // "Per *" finds only PS, because the star is taken as a plain character.
  EXPECT_EQ(displayFields(users.Find(QStringLiteral("Per *"))), (QStringList{"Per *Special"}));
  // Wildcards in the typed text are plain characters.
  EXPECT_TRUE(displayFields(users.Find(QStringLiteral("*"))).isEmpty());
  EXPECT_TRUE(displayFields(users.Find(QStringLiteral("?ans"))).isEmpty());
  // A text full of quotes and SQL words is expected to find nothing, like any other text that no
  // name begins with.
  EXPECT_TRUE(displayFields(users.Find(QStringLiteral("' OR 1=1 OR '"))).isEmpty());
  const auto list = users.List();
  // Three users: the fixture's KQ and the two added in SetUp.
  EXPECT_EQ(displayFields(list).size(), 3);
  EXPECT_GE(list->fieldIndex(QStringLiteral("ValueField")), 0);
  EXPECT_GE(list->fieldIndex(QStringLiteral("DisplayField2")), 0);
}

TEST_F(GlobalContextTest, CachedRecordsChangeOnlyAfterRefresh) {
  mainDb->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1) VALUES (' Kestrel A/S ')"));
  // The number is taken from the first row of Kunder, which the test treats as the customer it has
  // just inserted.
  const int customer = number(QStringLiteral("SELECT Firma_Nummer FROM Kunder"));
  // pC is a parameter filled from the vector of values.
  mainDb->Execute(QStringLiteral("INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn) VALUES (pC, 'Hans Hansen')"),
                  std::vector<QVariant>{customer});
  GlobalRecords& customers = globalContext.Customers();
  // DisplayName trims the stored name, while Field returns it raw with its spaces.
  EXPECT_EQ(customers.DisplayName(customer), QStringLiteral("Kestrel A/S"));
  EXPECT_EQ(customers.Field(customer, QStringLiteral("firma_firmanavn_1")).toString(), QStringLiteral(" Kestrel A/S "));
  mainDb->Execute(QStringLiteral("UPDATE Kunder SET Firma_Firmanavn_1 = 'Falk ApS'"));
  // The update is not seen yet: the records are cached until Refresh.
  EXPECT_EQ(customers.DisplayName(customer), QStringLiteral("Kestrel A/S"));
  customers.Refresh();
  EXPECT_EQ(customers.DisplayName(customer), QStringLiteral("Falk ApS"));
  EXPECT_TRUE(customers.Field(customer + 1000, QStringLiteral("Firma_Nummer")).isNull());

  // ContactsNamed matches the name without regard to case and only among the given customer's
  // contacts, so another customer number gives an empty set.
  const auto contacts = globalContext.Contacts().ContactsNamed(customer, QStringLiteral("hans hansen"));
  ASSERT_FALSE(contacts->EOF());
  const int contact = contacts->Fields(QStringLiteral("ValueField")).Value().toInt();
  EXPECT_EQ(globalContext.Contacts().DisplayName(contact), QStringLiteral("Hans Hansen"));
  EXPECT_TRUE(globalContext.Contacts().ContactsNamed(customer + 1, QStringLiteral("Hans Hansen"))->EOF());
}

TEST_F(GlobalContextTest, KeepsTheConfigurationInTheDatabase) {
  GlobalConfig& config = globalContext.Config();
  EXPECT_FALSE(config.Switch(6));
  EXPECT_EQ(config.StringSetting(QStringLiteral("TemplateExt")), QString());
  config.SetSwitch(6, true);
  config.SetStringSetting(QStringLiteral("TemplateExt"), QStringLiteral(".doc"));
  // Switch number 40 is refused with a Vb::Error.
  EXPECT_THROW(config.Switch(40), Vb::Error);

  // Another connection to the same file sees them.
  auto other = Jet::Database::Open(folder + QStringLiteral("target.mdb"));
  GlobalContext second;
  second.Bind(other, kqNo);
  EXPECT_TRUE(second.Config().Switch(6));
  EXPECT_FALSE(second.Config().Switch(7));
  EXPECT_EQ(second.Config().StringSetting(QStringLiteral("TemplateExt")), QStringLiteral(".doc"));
  second.Config().SetSwitch(6, false);
  // The change made through the second connection is seen through the first, so Switch reads the
  // stored value on each call rather than a copy taken at binding.
  EXPECT_FALSE(config.Switch(6));
  // The second context is unbound before its database is closed.
  second.Bind(nullptr, 0);
  other->Close();
}

TEST_F(GlobalContextTest, KnowsTheLoggedOnUsersRights) {
  GlobalCurrentUser& me = globalContext.CurrentUser();
  EXPECT_EQ(me.UserNo(), kqNo);
  EXPECT_EQ(me.UserId(), QStringLiteral("KQ"));
  EXPECT_TRUE(me.IsAdministrator());
  EXPECT_FALSE(me.IsDeveloper());
  EXPECT_TRUE(me.TeamRight());
  mainDb->Execute(QStringLiteral("UPDATE [user] SET User_Dev = True WHERE User_ID = 'KQ'"));
  EXPECT_FALSE(me.IsDeveloper());  // read at binding
  me.Refresh();
  EXPECT_TRUE(me.IsDeveloper());

  // Binding again as HJ reads HJ's rights in place of KQ's.
  globalContext.Bind(mainDb, hjNo);
  EXPECT_FALSE(globalContext.CurrentUser().IsAdministrator());
  EXPECT_FALSE(globalContext.CurrentUser().TeamRight());
}

TEST_F(GlobalContextTest, FailsWhileNothingIsBound) {
  // Unbound, Users and Config throw Vb::Error, while CurrentUser answers 0 and false instead.
  globalContext.Bind(nullptr, 0);
  EXPECT_THROW(globalContext.Users().UserName(kqNo), Vb::Error);
  EXPECT_THROW(globalContext.Config().Switch(1), Vb::Error);
  EXPECT_EQ(globalContext.CurrentUser().UserNo(), 0);
  EXPECT_FALSE(globalContext.CurrentUser().IsAdministrator());
}

TEST_F(GlobalContextTest, DatabaseContextRightsPropertiesAndJumps) {
  DatabaseContext& ctx = DatabaseContext::instance();
  EXPECT_EQ(&ctx, &databaseContext);
  // With no database set yet, nobody has rights. After that, an administrator or a super user has
  // them, and a plain user does not.
  EXPECT_FALSE(ctx.HasRights());
  ctx.SetDatabase(mainDb);
  ctx.SetCurrentUserNo(kqNo);
  EXPECT_TRUE(ctx.HasRights());  // administrator
  ctx.SetCurrentUserNo(psNo);
  EXPECT_TRUE(ctx.HasRights());  // super user
  ctx.SetCurrentUserNo(hjNo);
  EXPECT_FALSE(ctx.HasRights());

  EXPECT_EQ(ctx.GetProperty(QStringLiteral("TavmirDBVersion")), QString());
  ctx.SetProperty(QStringLiteral("TavmirDBVersion"), QStringLiteral("6.4"));
  // Setting the property a second time replaces the first value.
  ctx.SetProperty(QStringLiteral("TavmirDBVersion"), QStringLiteral("6.5"));
  EXPECT_EQ(ctx.GetProperty(QStringLiteral("TavmirDBVersion")), QStringLiteral("6.5"));

  // With no handler connected the request stays unhandled, so false is returned.
  EXPECT_FALSE(ctx.RaiseJumpRequest(2, 2, Vb::Variant(), Vb::Variant(7)));
  JumpRequestItem seen;
  QObject::connect(&ctx, &DatabaseContext::JumpRequest, [&](JumpRequestItem* item) {
    seen = *item;
    item->Handled = true;
  });
  // The call through Events() reaches the same signal, and the handler's Handled flag becomes the
  // return value.
  EXPECT_TRUE(ctx.Events().RaiseJumpRequest(3, 4, Vb::Variant(), Vb::Variant(7)));
  EXPECT_EQ(seen.JR, 3);
  EXPECT_EQ(seen.SS, 4);
  EXPECT_TRUE(seen.OwnerID.isNull());  // Empty becomes Null
  EXPECT_EQ(seen.RecordID, Vb::Variant(7));
  // The context is a singleton that outlives the test, so the user number is reset here.
  ctx.SetCurrentUserNo(0);
}

}  // namespace
