// AcctInfoCreditCard: loading and saving the account-info file; nothing of it reaches the user.
#include "data/AccountInfo.h"

#include "data/DeSerializer.h"
#include "data/Serializer.h"
#include "data/StreamExceptions.h"
#include "data/StreamFile.h"

void AcctInfoCreditCard::Serialize(Serializer& out) { SerializeAccountInfo(out); }

void AcctInfoCreditCard::DeSerialize(DeSerializer& in) { DeSerializeAccountInfo(in); }

void AcctInfoCreditCard::Save(const char* accountPath) {
  SetInfoPath(accountPath);
  try {
    StreamFile file;
    file.CreateForWriting(m_Path.c_str());
    Serializer out(file);
    Serialize(out);
    file.Commit();
  } catch (...) {
    // A failed save is dropped; the next save tries again.
  }
}

void AcctInfoCreditCard::LoadSaved(const char* accountPath) {
  SetInfoPath(accountPath);
  ClearFields();
  bool loaded = false;
  try {
    StreamFile file;
    file.OpenForReading(m_Path.c_str());
    loaded = LoadAccountInfo(file);
  } catch (ExceptionBase& e) {
    LogLoadFailure(e);
  } catch (...) {
  }
  if (!loaded) Save(accountPath);
}
