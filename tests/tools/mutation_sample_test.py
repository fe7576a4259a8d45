#!/usr/bin/env python3
"""The mutation sampler's own rules: the files it draws from, the mutants it
writes, and the test programs it finds for a source or a header."""

import importlib.machinery
import os
import types
import unittest

# The build folder the tests ran from: its programs were built.
BUILD = os.environ["KRT_BUILD_DIR"]
TOOL = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                    "mutation-sample.py")
# The tool's file name is no module name, so it is loaded from its path.
loader = importlib.machinery.SourceFileLoader("mutation_sample", TOOL)
sampler = types.ModuleType(loader.name)
sampler.__file__ = TOOL
loader.exec_module(sampler)


class MutationSampleTest(unittest.TestCase):
    def test_headers_and_the_platform_layer_are_drawn_from(self):
        files = set(sampler.candidate_files(sampler.PRODUCT_FOLDERS))
        for drawn in ["interfaces/pontix/pontixstate.h", "platform/zo301/zo301simulator.cpp"]:
            self.assertTrue(drawn in files, drawn)
        self.assertFalse("tests/platform/zo301/zo301simulator_test.cpp" in files)

    def test_a_call_removed_from_a_body_without_braces_leaves_an_empty_block(self):
        cases = [
            (["    if (a)\n", "        f(x);\n"], "        {}\n"),
            (["    } else\n", "        f(x);\n"], "        {}\n"),
            (["    for (int k : list)\n", "        // the next one\n", "        k.f();\n"],
             "        {}\n"),
            (["    if (a) {\n", "        f(x);\n"], "        ;\n"),
            (["    g();\n", "    f(x);\n"], "    ;\n"),
        ]
        for lines, removed in cases:
            with self.subTest(lines=lines):
                self.assertIn(("call removed", removed),
                              sampler.mutations(lines, len(lines) - 1))

    def test_the_same_change_twice_on_a_line_is_told_apart(self):
        lines = ["    { 10, 10, 0 },\n"]
        self.assertEqual(sampler.mutations(lines, 0),
                         [("10 made 11", "    { 11, 10, 0 },\n"),
                          ("10 made 11 (#2)", "    { 10, 11, 0 },\n"),
                          ("0 made 1", "    { 10, 10, 1 },\n")])

    def test_mutants_that_did_not_build_are_kept_but_not_counted(self):
        results = os.path.join(BUILD, "mutation-sample-test-results.md")
        with open(results, "w") as out:
            out.write("Seed 1.\n\n| # | file:line | mutation | result | test |\n|---|---|---|---|---|\n"
                      "| 1 | app/a.cpp:3 | 1 made 2 | caught | T.A |\n"
                      "| - | app/b.h:7 | call removed | does not build | |\n")
        try:
            recorded, decided = sampler.recorded_mutants(results)
        finally:
            os.remove(results)
        self.assertEqual(recorded, {("app/a.cpp:3", "1 made 2"), ("app/b.h:7", "call removed")})
        self.assertEqual(decided, 1)

    def test_a_header_and_the_sources_of_a_unity_build_reach_their_programs(self):
        build = os.path.join(sampler.ROOT, "build-x")
        deps = ("tests/x/CMakeFiles/test_x.dir/test_x_unity.cpp.o: #deps 4, deps mtime 1 (VALID)\n"
                "    tests/x/test_x_unity.cpp\n"
                "    ../tests/instrument/a_test.cpp\n"
                "    ../instrument/a.h\n"
                "    /usr/include/c++/12/vector\n"
                "\n"
                "ui/CMakeFiles/b.dir/b.cpp.o: #deps 2, deps mtime 1 (STALE)\n"
                "    ../ui/b.cpp\n"
                "    ../instrument/a.h\n")
        included = sampler.included_by_objects(deps, build)
        root = sampler.ROOT
        self.assertEqual(included["tests/x/CMakeFiles/test_x.dir/test_x_unity.cpp.o"],
                         {root + "/tests/instrument/a_test.cpp", root + "/instrument/a.h"})
        coverage = sampler.Coverage.__new__(sampler.Coverage)
        coverage.programs = ["tests/test_x", "tests/test_y"]
        coverage.sources = {
            "tests/test_x": included["tests/x/CMakeFiles/test_x.dir/test_x_unity.cpp.o"],
            "tests/test_y": included["ui/CMakeFiles/b.dir/b.cpp.o"],
        }
        self.assertEqual(coverage.programs_of("instrument/a.h"),
                         (["tests/test_x"], ["tests/test_y"]))

    def test_the_build_gives_a_header_and_a_unity_built_test_their_programs(self):
        coverage = sampler.Coverage(BUILD)
        own, _ = coverage.programs_of("interfaces/pontix/pontixstate.h")
        self.assertIn("tests/test_pontix", own)
        own, _ = coverage.programs_of("chipcore/chipcoredetection.cpp")
        self.assertIn("tests/test_chipcore_driver", own)


if __name__ == "__main__":
    unittest.main()
