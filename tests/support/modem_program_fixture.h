#pragma once
// A program test whose dials reach a modem: every port but the third points
// nowhere, a fake modem answering OK sits on COM3, and the settings keep the
// main window up while it dials.

#include "support/fake_serial_ports.h"
#include "support/private_data_set.h"
#include "support/program_fixture.h"

#include "store/settings.h"

namespace e2e {

class ModemProgramFixture : public ProgramFixture {
protected:
  FakeSerialPorts ports{program.privateDataFolder(), program.home()};

  void SetUp() override {
    ASSERT_TRUE(ports.pointAllNowhere());
    ASSERT_TRUE(ports.startModem(3, "OK"));
    SettingsRecord s;
    s.AutoMinimize = 0;
    savePrivateSettings(folder(), s);
  }

  // What the modem has been sent so far.
  QByteArray received() const { return ports.received(3); }
};

} // namespace e2e
