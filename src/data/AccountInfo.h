// The account-info record: seven texts about the open account (AccountInfoFields), kept in a
// file beside the account file ("CHECK1I.TVL" for "CHECK1.TVL"), rebuilt silently when damaged.
#pragma once
#include <string>

#include "data/AccountInfoCore.h"

class Serializer;
class DeSerializer;

// A record saved to a file of its own.
class Initialization {
 public:
  virtual void Serialize(Serializer& out) = 0;
  virtual void DeSerialize(DeSerializer& in) = 0;

 protected:
  ~Initialization() = default;
  std::string m_Path;
};

class AcctInfoCreditCard : public Initialization {
 public:
  void Serialize(Serializer& out) override;
  void DeSerialize(DeSerializer& in) override;
  virtual ~AcctInfoCreditCard() = default;
  // Writes AccountInfoFields to the info file of the account; false when they were not written
  // (the old file stays whole). A file that the last load could not read is left as it is, and
  // so is one that holds exactly the bytes a write would give it.
  virtual bool Save(const char* accountPath);
  // Reads the info file into AccountInfoFields. A missing or damaged file is rewritten with what
  // was read; one that exists but cannot be read (another program holds it) leaves the texts
  // empty and is not written, by this load or by any save, until a load reads it again.
  virtual void LoadSaved(const char* accountPath);

  void SetInfoPath(const char* accountPath) { m_Path = InfoPathFor(accountPath); }
  const std::string& InfoFilePath() const { return m_Path; }
};
