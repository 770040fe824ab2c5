# The soak's command line, its invariants and where its monkey plays.
# Included from tests/scripts/CMakeLists.txt, after bad_args/cases.cmake
# (whose bad_arg function runs a command that must exit 2 with a message).
set(SOAK ${CMAKE_CURRENT_LIST_DIR})

# Values that a range check lets through, a missing folder of scenes and a
# folder for replay scripts that cannot be one: usage errors, before any run.
bad_arg(soak_seconds_nan "soak --seconds: expected seconds from 0.1 to 86400, found nan"
        soak --scene main --seconds nan --seeds 1)
bad_arg(soak_budget_nan "soak --frame-budget-ms: expected milliseconds from 0.1 to 10000, found nan"
        soak --scene main --seconds 1 --seeds 1 --frame-budget-ms nan)
bad_arg(soak_scenes_missing "soak --scenes /nonexistent: no such folder"
        soak --scenes /nonexistent --seconds 1 --seeds 1)
bad_arg(soak_failures_a_file "soak --failures ${SOAK}/falling.yaml: ${SOAK}/falling.yaml is not a folder"
        soak --scenes ${SOAK} --scene SoakFalling --seconds 6 --seeds 1 --failures ${SOAK}/falling.yaml)
bad_arg(soak_failures_under_a_file "soak --failures ${SOAK}/falling.yaml/replays: ${SOAK}/falling.yaml is not a folder"
        soak --scenes ${SOAK} --scene SoakFalling --seconds 6 --seeds 1 --failures ${SOAK}/falling.yaml/replays)

# Wrong values of the invariants setting: exit 2 with the line (3).
foreach(case "budget_nan|{frame_budget_ms: .nan}|:3: invariants.frame_budget_ms: expected a number from 0.1 to 10000, found \".nan\""
             "within_negative|{player_within: -1}|:3: invariants.player_within (units): expected a number from 0 to 1000000, found -1"
             "flag_not_a_flag|{no_errors: perhaps}|:3: invariants.no_errors: expected true or false"
             "misspelt_key|{no_error: true}|:3: unknown key \"no_error\"")
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 name)
  list(GET parts 1 value)
  list(GET parts 2 message)
  add_test(NAME soak.invariants_${name}
           COMMAND sh -c "f=\"$2/invariants_$3.yaml\"; printf 'start: SoakFalling\\nscenes: %s\\ninvariants: %s\\nsteps:\\n  - frames: 2\\n' \"$1\" \"$4\" > \"$f\"; out=$(\"$0\" run --quiet \"$f\" 2>&1); code=$?; echo \"$out\"; test $code -eq 2 && printf '%s' \"$out\" | grep -qF -- \"invariants_$3.yaml$5\""
                   ${NS} ${SOAK} ${CMAKE_CURRENT_BINARY_DIR} ${name} "${value}" "${message}")
endforeach()

# A failed soak run's replay script fails as the soak did: the same
# invariant broken at the same frame (exit 1).
add_test(NAME soak.replay_fails_where_the_soak_did
         COMMAND sh -c "rm -rf \"$2\"; out=$(\"$0\" soak --scenes \"$1\" --scene SoakFalling --seconds 6 --seeds 1 --frame-budget-ms 2000 --failures \"$2\"); echo \"$out\"; frame=$(echo \"$out\" | sed -n 's/.*invariant broken at frame \\([0-9]*\\) .*left the level.*/\\1/p'); test -n \"$frame\" || exit 1; replay=$(\"$0\" run --quiet \"$2/SoakFalling-seed1.yaml\" 2>&1); code=$?; echo \"$replay\"; test $code -eq 1 && echo \"$replay\" | grep -q \"SoakFalling-seed1.yaml:[0-9]*: invariant broken at frame $frame (.*left the level\""
         ${NS} ${SOAK} ${CMAKE_CURRENT_BINARY_DIR}/soak-replay)

# The monkey keeps to the scene it soaks: two minutes in each level, four
# seeds, every frame played in that level (no pause, no menu button); let
# out with --leave, it soon leaves the first restaurant level for the menu.
foreach(level SampleScene level3 Warehouse Warehouse2 Warehouse3 Warehouse4 game)
  add_test(NAME soak.monkey_keeps_to_${level}
           COMMAND sh -c "out=$(\"$0\" soak --scene \"$1\" --seconds 120 --seeds 4 --frame-budget-ms 500 --failures \"$2\"); code=$?; echo \"$out\"; test $code -eq 0 && echo \"$out\" | grep -Eq '^soak: scene \"'\"$1\"'\": ([0-9]+) frames, \\1 in the scene$'"
                   ${NS} ${level} ${CMAKE_CURRENT_BINARY_DIR}/soak-keeps)
endforeach()
add_test(NAME soak.monkey_let_out_leaves_the_level
         COMMAND sh -c "out=$(\"$0\" soak --scene SampleScene --seconds 120 --seeds 4 --leave --frame-budget-ms 500 --failures \"$1\"); echo \"$out\"; echo \"$out\" | grep -Eq '^soak: scene \"SampleScene\": [0-9]+ frames, [0-9]+ in the scene$' && ! echo \"$out\" | grep -Eq '^soak: scene \"SampleScene\": ([0-9]+) frames, \\1 in the scene$'"
         ${NS} ${CMAKE_CURRENT_BINARY_DIR}/soak-leaves)
script_test(monkey_keeps_to_the_scene 0 ${D}/monkey_keeps_to_the_scene.yaml)
script_test(monkey_may_leave 0 ${D}/monkey_may_leave.yaml)
# A scene that moves on by itself to a screen whose button leads back: the
# monkey that started there presses it and comes home again and again (each
# visit is 60 frames: over 1,200 of the 7,204 is more than twenty visits).
add_test(NAME soak.monkey_comes_back_to_its_scene
         COMMAND sh -c "out=$(\"$0\" soak --scenes \"$1\" --scene SoakMovesOn --seconds 60 --seeds 2 --frame-budget-ms 2000 --failures \"$2\"); echo \"$out\"; n=$(echo \"$out\" | sed -n 's/^soak: scene \"SoakMovesOn\": 7204 frames, \\([0-9]*\\) in the scene$/\\1/p'); test -n \"$n\" && test \"$n\" -gt 1200"
         ${NS} ${SOAK} ${CMAKE_CURRENT_BINARY_DIR}/soak-home)
