#pragma once
// A program test whose dials reach a modem: every COM number points nowhere,
// a fake modem answering OK sits on COM3 (serving it before the program
// starts), and the settings say whether the main window stays up while it
// dials.

#include "support/fake_serial_ports.h"
#include "support/private_data_set.h"
#include "support/program_fixture.h"

#include "store/settings.h"

#include <QList>

namespace e2e {

class ModemProgramFixture : public ProgramFixture {
protected:
  FakeSerialPorts ports{program.privateDataFolder(), program.home()};
  // Set by a test's constructor before SetUp runs.
  std::int16_t autoMinimize = 0; // the settings' AutoMinimize: 1 hides the main window while dialling
  bool withModem = true;         // false: no modem anywhere
  QList<int> silentPorts;        // COM numbers whose modem never answers: each costs the search its wait

  void SetUp() override {
    ASSERT_TRUE(ports.pointAllNowhere());
    if (withModem) {
      ASSERT_TRUE(ports.startModem(3, "OK"));
    }
    for (int com : silentPorts) ASSERT_TRUE(ports.startModem(com, "none"));
    SettingsRecord s;
    s.AutoMinimize = autoMinimize;
    savePrivateSettings(folder(), s);
  }

  // What the modem has been sent so far.
  QByteArray received() const { return ports.received(3); }
};

} // namespace e2e
