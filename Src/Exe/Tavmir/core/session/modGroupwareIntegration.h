#pragma once
// Which groupware a user works with.
namespace modGroupwareIntegration {
// 0 none, 1 Outlook, 2 GroupWise, 3 Lotus Notes: the user's user_groupware; below
// database version 5.15, 1 when the user has a mailbox entry id. 0 for user 0 and on
// a failure (reported).
int GroupwareIntegrationInUse(int userNo);
}  // namespace modGroupwareIntegration
