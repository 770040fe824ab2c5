# Bad arguments on the command line and in scripts: each must stop the run
# with exit code 2 (within 20 s) and a message saying what was expected and,
# in a script, at which line. Included from tests/scripts/CMakeLists.txt.
set(BA ${CMAKE_CURRENT_LIST_DIR})
function(bad_arg name message)
  add_test(NAME bad_arg.${name}
           COMMAND sh -c "msg=$1; shift; out=$(timeout 20 \"$0\" \"$@\" 2>&1 </dev/null); code=$?; printf '%s\\n' \"$out\" | tail -c 2000; echo exit $code; test $code -eq 2 && printf '%s' \"$out\" | grep -qF -- \"$msg\""
                   ${NS} "${message}" ${ARGN})
endfunction()

bad_arg(script_is_a_device "/dev/zero: cannot read the script: not a regular file" run /dev/zero)
bad_arg(script_is_a_folder "cannot read the script: not a regular file" run ${BA})
bad_arg(script_missing "cannot read the script: No such file" run ${BA}/absent.yaml)
bad_arg(content_missing_validate "--content /nonexistent: no such folder" --content /nonexistent validate)
bad_arg(content_missing_scenes "--content /nonexistent: no such folder" --content /nonexistent scenes)
bad_arg(validate_scenes_missing "validate --scenes /nonexistent: no such folder" validate --scenes /nonexistent)
bad_arg(usage_unknown_option "The following argument was not expected: --bogus" scenes --bogus)
bad_arg(usage_missing_script "script is required" run)
bad_arg(usage_no_command "A subcommand is required" --quiet)
bad_arg(wait_huge "wait_huge.yaml:4: wait (seconds): expected a number from 0 to 86400, found 1e12" run ${BA}/wait_huge.yaml)
bad_arg(frames_huge "frames_huge.yaml:4: frames: expected a number from 0 to 10000000, found 1e12" run ${BA}/frames_huge.yaml)
bad_arg(monkey_huge "monkey_huge.yaml:4: monkey.for (seconds): expected a number from 0 to 86400" run ${BA}/monkey_huge.yaml)
bad_arg(within_nan "within_nan.yaml:4: within (seconds): expected a number from 0 to 86400, found \".nan\"" run ${BA}/within_nan.yaml)
bad_arg(hold_huge "hold_huge.yaml:4: for (seconds): expected a number from 0 to 86400" run ${BA}/hold_huge.yaml)
bad_arg(step_tiny "step_tiny.yaml:3: step (seconds per frame): expected a number from 0.0001 to 1, found 1e-9" run ${BA}/step_tiny.yaml)
bad_arg(time_scale_nan "time_scale_nan.yaml:4: time_scale: expected a number from 0 to 100, found \".nan\"" run ${BA}/time_scale_nan.yaml)
bad_arg(time_scale_negative "time_scale_negative.yaml:4: time_scale: expected a number from 0 to 100, found -1" run ${BA}/time_scale_negative.yaml)
bad_arg(screenshot_after_huge "screenshot --after: expected seconds from 0 to 86400" screenshot --scene main --after 1e30 --out /tmp/nightshift-never.png)
bad_arg(set_unknown_key "--set probe.urll=x: unknown setting \"probe.urll\"" --set probe.urll=x scenes)
bad_arg(set_timeout_nan "--set probe.timeout_seconds=nan: expected a number for \"probe.timeout_seconds\"" --set probe.timeout_seconds=nan scenes)
bad_arg(set_timeout_negative "--set probe.timeout_seconds=-5: expected a number for \"probe.timeout_seconds\"" --set probe.timeout_seconds=-5 scenes)
bad_arg(set_without_value "--set expects key=value" --set probe.url scenes)
# A data folder that cannot be made: the script that asks for it stops.
bad_arg(data_folder_uncreatable "store: /proc/nightshift/data: cannot create data folder" --set data.folder=/proc/nightshift/data run ${BA}/store_keep.yaml)
# A named pipe with no writer must be refused at once, not waited on.
add_test(NAME bad_arg.script_is_a_pipe
         COMMAND sh -c "f=$(mktemp -u); mkfifo \"$f\" || exit 1; out=$(timeout 20 \"$0\" run \"$f\" 2>&1); code=$?; rm -f \"$f\"; echo \"$out\"; test $code -eq 2 && echo \"$out\" | grep -qF 'cannot read the script: not a regular file'" ${NS})
# Damaged stores do not stop the game (exit 0: every expectation held).
add_test(NAME script.overflowing_numbers COMMAND ${NS} run --quiet ${BA}/overflowing_numbers.yaml)

# Wrong values in a script: each row puts one setting (in place of SETTING)
# or one step (in place of STEP) into bad_value.yaml and gives the line and
# message the run must stop with, exit 2. Values out of range for what they
# feed (an axis, a screen, a seed, a field's type) are wrong as well.
function(bad_value name line message setting step)
  add_test(NAME bad_arg.value_${name}
           COMMAND sh -c "f=\"$2/value_$3.yaml\"; sed -e \"s|^SETTING$|$4|\" -e \"s|^STEP$|$5|\" -e \"s|^scenes: ../scenes/$|scenes: $7|\" \"$1\" > \"$f\" || exit 1; out=$(timeout 20 \"$0\" run --quiet \"$f\" 2>&1 </dev/null); code=$?; printf '%s\\n' \"$out\" | tail -c 2000; echo exit $code; test $code -eq 2 && printf '%s' \"$out\" | grep -qF -- \"$6\""
                   ${NS} ${BA}/bad_value.yaml ${CMAKE_CURRENT_BINARY_DIR} ${name} "${setting}" "${step}"
                   "value_${name}.yaml:${line}: ${message}" ${BA}/../scenes/)
endfunction()
set(AXIS "axis Vertical: expected a number from -1 to 1, found")
bad_value(axis_nan 8 "${AXIS} \".nan\"" "#" "  - axis: {Vertical: .nan, for: 0.1}")
bad_value(axis_inf 8 "${AXIS} \".inf\"" "#" "  - axis: {Vertical: .inf, for: 0.1}")
bad_value(axis_text 8 "${AXIS} \"fast\"" "#" "  - axis: {Vertical: fast, for: 0.1}")
bad_value(axis_huge 8 "${AXIS} 1e38" "#" "  - axis: {Vertical: 1e38, for: 1}")
bad_value(axis_misspelt 8 "no axis \"Verticle\" (expected Horizontal, Vertical, Mouse X, Mouse Y, Mouse ScrollWheel)"
          "#" "  - axis: {Verticle: 1, for: 0.1}")
bad_value(input_axis_huge 8 "input.axes.Horizontal: expected a number from -1 to 1, found 1e6" "#" "  - input: {axes: {Horizontal: 1e6}}")
bad_value(input_axis_misspelt 8 "no axis \"Mouse Z\"" "#" "  - input: {axes: {\"Mouse Z\": 1}}")
set(POINTER "pointer.at: expected a number from -1000000 to 1000000, found")
bad_value(pointer_nan 8 "${POINTER} \".nan\"" "#" "  - pointer: {at: [.nan, 3]}")
bad_value(pointer_text 8 "${POINTER} \"left\"" "#" "  - pointer: {at: [left, 3]}")
bad_value(pointer_huge 8 "${POINTER} 1e30" "#" "  - pointer: {at: [1e30, 3]}")
bad_value(press_at_nan 8 "at: expected a number from -1000000 to 1000000, found \".nan\"" "#" "  - press: {at: [3, .nan]}")
set(SCREEN "device.screen width: expected a number from 1 to 16384, found")
bad_value(screen_zero 5 "${SCREEN} 0" "device: {screen: [0, 720]}" "#")
bad_value(screen_negative 5 "${SCREEN} -5" "device: {screen: [-5, 720]}" "#")
bad_value(screen_huge 5 "${SCREEN} 1e12" "device: {screen: [1e12, 720]}" "#")
bad_value(screen_text 5 "${SCREEN} \"wide\"" "device: {screen: [wide, 720]}" "#")
bad_value(online_perhaps 5 "device.online: expected true or false, found \"perhaps\"" "device: {online: perhaps}" "#")
set(SEED "seed: expected a whole number from 0 to 18446744073709551615, found")
bad_value(seed_negative 5 "${SEED} \"-1\"" "seed: -1" "#")
bad_value(seed_text 5 "${SEED} \"many\"" "seed: many" "#")
bad_value(seed_huge 5 "${SEED} \"1e30\"" "seed: 1e30" "#")
set(MONKEY_SEED "monkey.seed: expected a whole number from 0 to 4294967295, found")
bad_value(monkey_seed_negative 8 "${MONKEY_SEED} \"-1\"" "#" "  - monkey: {for: 0.1, seed: -1}")
bad_value(monkey_seed_text 8 "${MONKEY_SEED} \"many\"" "#" "  - monkey: {for: 0.1, seed: many}")
bad_value(monkey_seed_huge 8 "${MONKEY_SEED} \"1e30\"" "#" "  - monkey: {for: 0.1, seed: 1e30}")
bad_value(config_misspelt 5 "config.probe.urll: unknown setting \"probe.urll\"" "config: {probe.urll: \"http://127.0.0.1:9/\"}" "#")
bad_value(scenes_missing 5 "scenes: /nonexistent: no such folder" "scenes: /nonexistent" "#")
bad_value(scenes_device 5 "scenes: /dev/zero: not a folder" "scenes: /dev/zero" "#")
set(FRAME "frame_at_least: expected a whole number from 0 to 9007199254740992, found")
bad_value(frame_at_least_text 8 "${FRAME} \"many\"" "#" "  - expect: {frame_at_least: many}")
bad_value(frame_at_least_negative 8 "${FRAME} \"-5\"" "#" "  - expect: {frame_at_least: -5}")
bad_value(expect_time_scale_text 8 "time_scale: expected a number from 0 to 100, found \"fast\"" "#" "  - expect: {time_scale: fast}")
bad_value(expect_active_maybe 8 "active.Lamp: expected true or false, found \"maybe\"" "#" "  - expect: {active: {Lamp: maybe}}")
bad_value(expect_quit_maybe 8 "quit: expected true or false, found \"maybe\"" "#" "  - expect: {quit: maybe}")
set(PROBE "behaviour: FixtureProbe, object: Player, name: frames")
bad_value(expect_below_text 8 "below: expected a number, found \"many\"" "#" "  - expect: {field: {${PROBE}, below: many}}")
bad_value(expect_tolerance_text 8 "tolerance: expected a number, found \"wide\"" "#" "  - expect: {field: {${PROBE}, equals: 1, tolerance: wide}}")
bad_value(expect_tolerance_negative 8 "tolerance: expected a number, 0 or more, found -1" "#" "  - expect: {static: {name: VariblesGlobal.Level, equals: 0, tolerance: -1}}")
bad_value(set_int_record_huge 8 "VariblesGlobal.Level: expected whole number from -2147483648 to 2147483647, found 9e+18"
          "#" "  - set: {static: VariblesGlobal.Level, value: 9e18}")
bad_value(set_past_a_double 8 "expected a finite number, found \"1e400\"" "#" "  - set: {static: VariblesGlobal.Level, value: 1e400}")
bad_value(set_float_field_huge 8 "delay: expected number from -3.40282e+38 to 3.40282e+38, found 1e+39"
          "#" "  - set: {behaviour: FixtureProbe, object: Player, field: delay, value: 1e39}")
bad_value(call_int_arg_huge 9 "ChangeLevel: expected a number from -2147483648 to 2147483647, found 1e+30"
          "#" "  - load: MainMenu\\n  - call: {behaviour: SettingsManager, op: ChangeLevel, arg: 1e30}")
bad_value(activate_maybe 8 "activate.Lamp: expected true or false, found \"maybe\"" "#" "  - activate: {Lamp: maybe}")

# Files that are not what they should be: a pipe, a device, a folder or a
# file past its size limit where a settings, scene or script file belongs,
# and aliases that stand for more than a document may hold. Each row makes
# its files in a fresh folder (c: a content folder of links to the real
# one, s: a folder of scenes), then runs there: exit 2 and the message, at
# once rather than after a wait or an endless read.
set(CONTENT ${CMAKE_SOURCE_DIR}/content)
set(MAKE_CONTENT "mkdir -p c/config && ln -s ${CONTENT}/scenes ${CONTENT}/templates c/ && ln -s ${CONTENT}/config/project.yaml ${CONTENT}/config/clips.yaml c/config/")
function(bad_file name message setup)
  string(REPLACE ";" " " args "${ARGN}")
  add_test(NAME bad_arg.file_${name}
           COMMAND sh -c "t=$(mktemp -d) && cd \"$t\" || exit 1; ${setup} || exit 1; out=$(timeout 20 \"$0\" ${args} 2>&1 </dev/null); code=$?; cd /; rm -rf \"$t\"; printf '%s\\n' \"$out\" | tail -c 2000; echo exit $code; test $code -eq 2 && printf '%s' \"$out\" | grep -qF -- \"$1\""
                   ${NS} "${message}")
endfunction()
set(SETTINGS_UNREADABLE "c/config/settings.yaml: cannot read the settings file: not a regular file")
bad_file(settings_is_a_pipe "${SETTINGS_UNREADABLE}" "${MAKE_CONTENT} && mkfifo c/config/settings.yaml"
         --content c run --quiet ${BA}/one_frame.yaml)
bad_file(settings_is_a_link_to_dev_zero "${SETTINGS_UNREADABLE}" "${MAKE_CONTENT} && ln -s /dev/zero c/config/settings.yaml"
         --content c run --quiet ${BA}/one_frame.yaml)
bad_file(settings_is_a_folder "${SETTINGS_UNREADABLE}" "${MAKE_CONTENT} && mkdir c/config/settings.yaml"
         --content c run --quiet ${BA}/one_frame.yaml)
bad_file(settings_is_a_pipe_for_set "${SETTINGS_UNREADABLE}" "${MAKE_CONTENT} && mkfifo c/config/settings.yaml"
         --content c --set probe.url=x scenes)
bad_file(scene_past_the_size_limit "s/huge.yaml:0: cannot read the file: larger than 4194304 bytes"
         "mkdir s && { echo 'scene: Huge'; head -c 4194304 /dev/zero | tr '\\0' '#'; } > s/huge.yaml"
         validate --scenes s)
bad_file(validate_scene_is_a_pipe "s/a.yaml:0: cannot read the file: not a regular file" "mkdir s && mkfifo s/a.yaml"
         validate --scenes s)
bad_file(validate_scene_is_a_link_to_dev_zero "s/z.yaml:0: cannot read the file: not a regular file"
         "mkdir s && ln -s /dev/zero s/z.yaml" validate --scenes s)
bad_file(validate_scenes_folder_empty "validate --scenes s: the folder holds no scene files" "mkdir s" validate --scenes s)
bad_file(validate_content_folder_empty "validate: the content folder c holds no scenes" "mkdir c" --content c validate)
bad_file(script_scenes_folder_with_a_pipe "s/a.yaml:0: cannot read the file: not a regular file"
         "mkdir s && mkfifo s/a.yaml && printf 'start: main\\nscenes: s\\nsteps: []\\n' > run.yaml" run --quiet run.yaml)
bad_arg(script_alias_bomb "alias_bomb.yaml:12: not valid YAML: its aliases stand for more than 100000 nodes" run ${BA}/alias_bomb.yaml)
bad_arg(script_alias_loop "alias_loop.yaml:6: not valid YAML: an alias inside the node it names would repeat it without end"
        run ${BA}/alias_loop.yaml)
bad_arg(scene_alias_bomb "alias_bomb.yaml:15: not valid YAML: its aliases stand for more than 100000 nodes"
        validate --scenes ${BA}/scenes_alias)
# Scene values that no field's type holds.
bad_arg(scene_int_past_its_type "numbers.yaml:6: Text.size: expected whole number from -2147483648 to 2147483647, found 9e18"
        validate --scenes ${BA}/scenes_numbers)
bad_arg(scene_vector_past_a_float "numbers.yaml:8: position: expected [x, y, z]" validate --scenes ${BA}/scenes_numbers)
bad_arg(scene_number_past_a_double "numbers.yaml:11: FixtureProbe.delay: expected number, found \"1e400\""
        validate --scenes ${BA}/scenes_numbers)
