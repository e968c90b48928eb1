#pragma once
// A recorded campaign battle of four rounds, as the server sends it: the
// start reply (two fleets, drops, three stars) and the report. The player's
// fleet is the standard world's first visitor role (uid 30001): eight different ships
// and one bench ship; the other side is three NPC ships. The report holds
// plain hits, critical hits, a miss, captain buffs before and after an
// action, a sinking whose place the bench ship takes, wrecks, and a win.
// The devserver answers only the first-start demo's stage with it (a fixed
// battle the demo shows; every other fight is the account's line-up against
// its enemy, BattleReport.h); the client's tests replay it as a report of
// every kind of action.

namespace kh::devserver::world {

inline constexpr const char* kRecordedBattleStart = R"pb(
type: 1 result: 0 star: 3 exp: 120 gold: 300
atkTac {
  uid: "30001" name: "Commander" captionid: "s1" power: 15800
  shiplist { id: "s1" shipid: 110100 hp: 1000 maxhp: 1000 speed: 30 level: 10 circleskillid: 1 name: "Resolute" }
  shiplist { id: "s2" shipid: 110101 hp: 1000 maxhp: 1000 speed: 28 level: 10 }
  shiplist { id: "s3" shipid: 110102 hp: 1000 maxhp: 1000 speed: 26 level: 10 }
  shiplist { id: "s4" shipid: 110103 hp: 1000 maxhp: 1000 speed: 24 level: 10 }
  shiplist { id: "s5" shipid: 120100 hp: 1000 maxhp: 1000 speed: 22 level: 10 }
  shiplist { id: "s6" shipid: 110105 hp: 450 maxhp: 1000 speed: 20 level: 10 }
  shiplist { id: "s7" shipid: 130100 hp: 1000 maxhp: 1000 speed: 18 level: 10 }
  shiplist { id: "s8" shipid: 110106 hp: 1000 maxhp: 1000 speed: 16 level: 10 }
  reserveshiplist { id: "s9" shipid: 110104 hp: 1000 maxhp: 1000 speed: 30 level: 10 }
}
defTac {
  uid: "1010" name: "Pirate squadron" captionid: "e1"
  shiplist { id: "e1" shipid: 9001 hp: 1000 maxhp: 1000 speed: 25 level: 10 }
  shiplist { id: "e2" shipid: 9002 hp: 800 maxhp: 800 speed: 25 level: 10 }
  shiplist { id: "e3" shipid: 9003 hp: 600 maxhp: 600 speed: 25 level: 10 }
}
droplist {
  droplist { type: 1 id: 1001 count: 2 }
  droplist { type: 1 id: 1003 count: 5 }
  droplist { type: 3 id: 0 count: 300 }
}
)pb";

inline constexpr const char* kRecordedBattleInfo = R"pb(
info {
  roundlist {
    roundid: 1
    actionlist {
      actionshipid: "s1" skillid: 5
      targetlist { id: "e1" hp: 700 maxhp: 1000 hit: true damage: 300 }
      targetlist { id: "e2" hp: 520 maxhp: 800 hit: true damage: 280 }
    }
    actionlist {
      actionshipid: "e1" skillid: 3
      targetlist { id: "s1" hp: 850 maxhp: 1000 hit: true damage: 150 }
      targetlist { id: "s2" hp: 1000 maxhp: 1000 hit: false damage: 0 }
    }
    actionlist {
      actionshipid: "s2" skillid: 1
      targetlist { id: "e3" hp: 200 maxhp: 600 hit: true cri: true damage: 400 }
    }
  }
  roundlist {
    roundid: 2
    actionlist {
      actionshipid: "e2" skillid: 2
      before_action { ship_id: "e2" captain_id: 0 buff_list { buffid: 1 buffvalue: 500 } buff_list { buffid: 3 buffvalue: -300 } }
      targetlist { id: "s3" hp: 0 maxhp: 1000 hit: true damage: 1000 reserveshipindex: 0 }
    }
    actionlist {
      actionshipid: "s4" skillid: 5
      targetlist { id: "e3" hp: 0 maxhp: 600 hit: true damage: 200 }
    }
    actionlist {
      actionshipid: "e1" skillid: 3
      targetlist { id: "s5" hp: 880 maxhp: 1000 hit: true damage: 120 }
    }
  }
  roundlist {
    roundid: 3
    actionlist {
      actionshipid: "s9" skillid: 6
      targetlist { id: "e1" hp: 0 maxhp: 1000 hit: true damage: 700 }
      targetlist { id: "e2" hp: 220 maxhp: 800 hit: true damage: 300 }
    }
    actionlist {
      actionshipid: "e2" skillid: 3
      after_action { ship_id: "s1" captain_id: 0 buff_list { buffid: 2 buffvalue: 200 } }
      targetlist { id: "s1" hp: 750 maxhp: 1000 hit: true damage: 100 }
    }
  }
  roundlist {
    roundid: 4
    actionlist {
      actionshipid: "s1" skillid: 5
      targetlist { id: "e2" hp: 0 maxhp: 800 hit: true cri: true damage: 220 }
    }
  }
}
)pb";

}  // namespace kh::devserver::world
