# ctest starts the tests of highest COST first. A build folder with no timings of its own (a
# fresh clone, CI) would otherwise start them in the order they are numbered, and a long test
# numbered late would end the run alone while the other cores sit idle. These are the longest
# gtest cases (tens of seconds in the plain build, minutes under the sanitizers); the demo
# roads and the soak's short runs carry their COST where they are added. A name that is no
# longer a test is passed over.
# The walks of the page table run in shards of page groups (tests/e2e/full_road.h, kWalkShards):
# at ctest -j 8 on 15 cores a read or line shard takes 20 to 70 s, a knob shard 7 to 120 s (the
# knob shards of the M/E groups the longest), so the knob shards start first.
foreach(shard RANGE 7)
  set_tests_properties(Shards/Kw4ReadWalkShard.EveryReadAPageSendsIsAnsweredWithAValueWithinAFewVds/${shard}
    Shards/Kw4PageWalkShard.EveryLineTheWalkSendsIsServedOrAKnownRefusal/${shard}
    Shards/Kw4PageWalkShard.EveryKnobShowsAValueInsideItsRangeBeforeAnythingIsTurned/${shard}
    PROPERTIES COST 120)
  set_tests_properties(Shards/Kw4PageWalkShard.EveryKnobStepsOneDetentEachWayFromAHeldValueAndStaysAtItsEnds/${shard}
    PROPERTIES COST 150)
endforeach()
set_tests_properties(Kw4FxuSetupRoad.MonitorOutputSetAndCropUnityReachTheUnitsAndTheirEchoesShow PROPERTIES COST 300)
foreach(t
    Kw4MePaths.EveryPageOfEveryBankSubBankAndKeySendsOnlyPathsTheDaemonServes
    Kw4FmClipsModel16.EveryPathThePagesSendIsServedByTheDaemon
    Kw4Fmem2Model1.EveryPathThePagesSendIsServedByTheDaemon
    Installations/Kw4StartUpPageRoad.ResetsExecutedInTurnReachThePanelEachWithItsUnit/SingleProc
    Installations/Kw4StartUpPageRoad.ResetsExecutedInTurnReachThePanelEachWithItsUnit/DualSimul
    TessindInitRead.EveryUnitIsReadAndTheTallyFileReplayedAgainAfterALinkDrop
    Kw4FxuRoad.IdleBorderPageWithThePollOnRepeatsNoLineAndKeepsTheLogsSmall)
  set_tests_properties(${t} PROPERTIES COST 80)
endforeach()
foreach(shard RANGE 7)
  set_tests_properties(Shards/SwrItemIsolation.ANoticeReachesOnlyTheSubscribersOfItsItem/${shard} PROPERTIES COST 40)
endforeach()
set_tests_properties(Installations/Kw4PageWalkOf.ThePagesOnlyItServesSendServedLinesAndTheirKnobsStep/small
  PROPERTIES COST 80)
