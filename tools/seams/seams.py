#!/usr/bin/env python3
"""Finds the pieces of the game that nothing reaches.

It reads the sources under src/ and reports three kinds of loose end:

  event      a `core::Event` field that no code subscribes to;
  field      a handle or callback field of a behaviour (`core::Handle`, `std::function`, a list of handles) that no
             code or scene builder assigns;
  operation  a public member function of a game module (src/ outside platform/, scenes/ and app/) that no code calls.

Only code under src/ counts as reaching: a test or a developer's tool calling a piece proves the piece, not that the
game reaches it. An entry is either joined, or listed with its reason in known.txt; anything else fails the check, and
so does a listed entry that has since been joined, so the list stays true.

The reading is textual: comments and strings are dropped, class bodies are followed by their braces, and a name counts
as reached wherever a function body mentions it in the right way. A name that two classes share is reached for both.

Usage: seams.py [--root DIR] [--known FILE] [--all]
  --all   prints every loose end, known or not, with the known ones marked.
"""

import argparse
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

GAME_EXCLUDED = ("platform", "scenes", "app")
IDENT = r"[A-Za-z_]\w*"


def strip_comments_and_strings(text):
    """Blanks out comments, string and character literals, keeping newlines so that line numbers stay."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            end = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""' + "\n" * text.count("\n", i, end))
            i = end
        elif c in "\"'":
            # A digit separator (1'000) is no character literal.
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum():
                out.append(" ")
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def drop_template_arguments(text):
    previous = None
    while previous != text:
        previous = text
        text = re.sub(r"<[^<>;{}]*>", "", text)
    return text


@dataclass
class Member:
    kind: str  # event, field, operation
    cls: str
    name: str
    path: str
    line: int

    @property
    def key(self):
        return f"{self.kind} {self.cls}::{self.name}"


@dataclass
class ClassInfo:
    name: str
    bases: list
    path: str
    members: list = field(default_factory=list)  # (access, statement, line)


@dataclass
class Body:
    owner: str  # the function whose body it is, as written before its parameters (`Class::name` or `name`)
    cls: str  # the class it is written in, for inline bodies
    text: str
    path: str


class SourceFile:
    """Splits one file into class member statements and function bodies."""

    CLASS_HEAD = re.compile(r"(?:^|[\s;}])(class|struct|union)\s+(?:\[\[[^\]]*\]\]\s*)?(" + IDENT + r")\b([^;(){}]*)$")
    ENUM_HEAD = re.compile(r"\benum\b[^;{}]*$")
    NAMESPACE_HEAD = re.compile(r"\bnamespace\b[^;{}]*$")

    def __init__(self, path, rel):
        self.rel = rel
        self.text = strip_comments_and_strings(path.read_text(encoding="utf-8", errors="replace"))
        self.classes = []
        self.bodies = []
        self._parse()

    def _line(self, offset):
        return self.text.count("\n", 0, offset) + 1

    def _parse(self):
        text = self.text
        # Each scope: (kind, ClassInfo or None, access, start of its current statement)
        stack = [("namespace", None, "public")]
        statement_start = 0
        i, n = 0, len(text)
        while i < n:
            c = text[i]
            if c not in "{};":
                i += 1
                continue
            kind, info, access = stack[-1]
            statement = text[statement_start:i]
            if c == "{":
                if kind in ("class", "namespace", "enum"):
                    head = statement
                    if kind == "class":
                        access, head = self._take_access(info, access, head)
                        stack[-1] = (kind, info, access)
                    flat = " ".join(head.split())
                    m = self.CLASS_HEAD.search(" " + flat)
                    if m and "(" not in flat.split(m.group(2), 1)[0].split()[-1:]:
                        bases = re.findall(r"(" + IDENT + r")(?:<[^>]*>)?\s*(?:,|$)", m.group(3).split(":", 1)[1]) \
                            if ":" in m.group(3) else []
                        bases = [b for b in bases if b not in ("public", "private", "protected", "virtual", "final")]
                        cls = ClassInfo(m.group(2), bases, self.rel)
                        self.classes.append(cls)
                        stack.append(("class", cls, "private" if m.group(1) == "class" else "public"))
                    elif self.ENUM_HEAD.search(flat):
                        stack.append(("enum", None, "public"))
                    elif self.NAMESPACE_HEAD.search(flat) or flat.endswith('extern ""'):
                        stack.append(("namespace", None, "public"))
                    else:
                        # A function body, or a brace initialiser of a member or variable.
                        end = self._matching_brace(i)
                        owner = self._owner_of(flat)
                        self.bodies.append(Body(owner, info.name if kind == "class" else "", text[i + 1:end], self.rel))
                        if kind == "class" and owner:
                            info.members.append((access, flat + " {}", self._line(statement_start)))
                        elif kind == "class":
                            info.members.append((access, flat + " {}", self._line(statement_start)))
                        i = end + 1
                        # A brace initialiser goes on to the end of its statement; a body ends it.
                        if owner and re.search(r"\)\s*(?:const|override|final|noexcept|->[^{]*|\s)*$", flat):
                            statement_start = i
                        continue
                else:
                    end = self._matching_brace(i)
                    i = end + 1
                    continue
                statement_start = i + 1
            elif c == "}":
                if len(stack) > 1:
                    stack.pop()
                statement_start = i + 1
            else:  # ';'
                if kind == "class":
                    access, rest = self._take_access(info, access, statement)
                    stack[-1] = (kind, info, access)
                    flat = " ".join(rest.split())
                    if flat:
                        info.members.append((access, flat, self._line(statement_start)))
                statement_start = i + 1
            i += 1

    @staticmethod
    def _take_access(info, access, statement):
        while True:
            m = re.match(r"\s*(public|private|protected)\s*:(?!:)", statement)
            if not m:
                return access, statement
            access = m.group(1)
            statement = statement[m.end():]

    def _matching_brace(self, i):
        depth = 0
        text = self.text
        for j in range(i, len(text)):
            if text[j] == "{":
                depth += 1
            elif text[j] == "}":
                depth -= 1
                if depth == 0:
                    return j
        return len(text) - 1

    @staticmethod
    def _owner_of(head):
        plain = drop_template_arguments(head)
        m = re.search(r"((?:" + IDENT + r"::)*~?" + IDENT + r")\s*\([^()]*(?:\([^()]*\)[^()]*)*\)[^()]*$", plain)
        if not m or re.search(r"[=]\s*$", plain) or re.search(r"\b(if|for|while|switch|return)\s*$", m.group(1)):
            return ""
        return m.group(1)


def read_sources(root):
    files = []
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in (".h", ".cpp"):
            files.append(SourceFile(path, path.relative_to(root).as_posix()))
    return files


def behaviour_classes(classes):
    by_name = {}
    for cls in classes:
        by_name.setdefault(cls.name, []).append(cls)
    behaviours = {"Behaviour"}
    changed = True
    while changed:
        changed = False
        for cls in classes:
            if cls.name not in behaviours and any(b in behaviours for b in cls.bases):
                behaviours.add(cls.name)
                changed = True
    return behaviours


EVENT_DECL = re.compile(r"^(?:static\s+)?(?:inline\s+)?(?:core::)?Event\s*<.*>\s+([^<>]*)$")
HANDLE_TYPE = r"(?:core::)?Handle\s*<.*>|std::function\s*<.*>|std::vector\s*<\s*(?:core::)?Handle\s*<.*>\s*>"
HANDLE_DECL = re.compile(r"^(?:static\s+)?(?:inline\s+)?(?:" + HANDLE_TYPE + r")\s+([^<>()]*)$")
SKIPPED_WORDS = re.compile(r"\b(friend|using|typedef|operator|static_assert|template)\b")


def declared_names(tail):
    """The names of `a, b{...}, c = x` after a type."""
    names = []
    for part in re.sub(r"\{[^{}]*\}|=[^,]*", "", tail).split(","):
        part = part.strip()
        if re.fullmatch(IDENT, part):
            names.append(part)
    return names


def collect_members(files, root):
    classes = [cls for f in files for cls in f.classes]
    behaviours = behaviour_classes(classes)
    members = []
    for cls in classes:
        if not cls.path.endswith(".h"):
            continue
        parts = Path(cls.path).parts
        game = len(parts) > 2 and parts[1] not in GAME_EXCLUDED
        for access, statement, line in cls.members:
            if statement.endswith(" {}"):
                statement = statement[:-3]
            m = EVENT_DECL.match(statement)
            if m and access == "public":
                members += [Member("event", cls.name, name, cls.path, line) for name in declared_names(m.group(1))]
                continue
            m = HANDLE_DECL.match(statement)
            if m:
                if access == "public" and cls.name in behaviours:
                    members += [Member("field", cls.name, name, cls.path, line) for name in declared_names(m.group(1))]
                continue
            if not game or access != "public" or SKIPPED_WORDS.search(statement):
                continue
            plain = drop_template_arguments(statement)
            if re.search(r"\b(override|final)\b|=\s*(default|delete)\s*$", plain):
                continue
            m = re.match(r"^(?:[\w:&*,\s\[\]]*?\s+)?[&*]?(" + IDENT + r")\s*\(", plain)
            if not m:
                continue
            name = m.group(1)
            if name == cls.name or name in ("if", "for", "while", "switch", "return", "decltype", "alignas"):
                continue
            if re.match(r"^(?:explicit\s+|constexpr\s+)*" + cls.name + r"\s*\(", plain):
                continue
            members.append(Member("operation", cls.name, name, cls.path, line))
    return members


def index_bodies(bodies):
    """Which bodies mention each identifier, so that a name is looked for only where it appears."""
    index = {}
    for number, body in enumerate(bodies):
        for word in set(re.findall(IDENT, body.text)):
            index.setdefault(word, []).append(number)
    return index


def is_reached(member, all_bodies, index):
    bodies = [all_bodies[number] for number in index.get(member.name, [])]
    name = re.escape(member.name)
    own = re.compile(r"(?:^|::)" + name + r"$")
    code = [body for body in bodies if not body.owner.startswith("member ")]
    if member.kind == "event":
        direct = re.compile(r"\b" + name + r"\s*(?:\.|->)\s*subscribe\s*\(")
        passed = re.compile(r"[(,{]\s*&?\s*(?:[\w.>-]+(?:\.|->|::))?" + name + r"\s*[,)}]")
        for body in code:
            if direct.search(body.text):
                return True
            if passed.search(body.text) and re.search(r"(?:\.|->)\s*subscribe\s*\(", body.text):
                return True
        return False
    if member.kind == "field":
        assigned = re.compile(r"\b" + name + r"\s*=(?!=)|\b" + name +
                              r"\s*\.\s*(?:push_back|emplace_back|assign|insert|resize)\s*\(|&\s*[\w:]*::" + name + r"\b"
                              r"|\bstd::swap\s*\(\s*[\w.>-]*" + name + r"\b"
                              # Handed by reference to a builder that fills it in.
                              r"|[({,]\s*\w+\s*(?:\.|->)\s*" + name + r"\s*[,)}]")
        return any(assigned.search(body.text) for body in code)
    mentioned = re.compile(r"(?<![\w~])" + name + r"\b")
    declaration = re.compile(r"(?<![\w~:])" + name + r"\s*\(")
    for body in bodies:
        if body.owner.startswith("member "):
            if body.cls == member.cls and declaration.search(body.text):
                continue
        if own.search(body.owner) and (body.cls in ("", member.cls)) and (
                body.owner == member.name and body.cls == member.cls or body.owner.endswith(member.cls + "::" + member.name)):
            continue
        if mentioned.search(body.text):
            return True
    return False


def read_known(path):
    known = {}
    problems = []
    if not path.exists():
        return known, problems
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.strip()
        if not line or line.startswith("#"):
            continue
        m = re.match(r"^(event|field|operation)\s+(" + IDENT + r"::" + IDENT + r")\s*:\s*(.+)$", line)
        if not m:
            problems.append(f"{path.name}:{number}: expected \"KIND Class::name: reason\", found \"{line}\"")
            continue
        known[f"{m.group(1)} {m.group(2)}"] = m.group(3)
    return known, problems


def main():
    here = Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description="Lists events nobody hears, fields nobody sets and operations nobody "
                                     "calls, and fails on one that is neither joined nor known.")
    parser.add_argument("--root", type=Path, default=here.parent.parent, help="the repository (default: this one)")
    parser.add_argument("--known", type=Path, default=here / "known.txt", help="the file of known entries")
    parser.add_argument("--all", action="store_true", help="print every loose end, the known ones too")
    args = parser.parse_args()

    files = read_sources(args.root)
    if not files:
        print(f"seams: no sources under {args.root / 'src'}", file=sys.stderr)
        return 2
    bodies = [body for f in files for body in f.bodies]
    # A member declaration can name an operation too, as a template argument or in a default initialiser.
    bodies += [Body("member " + statement, cls.name, statement, cls.path) for f in files for cls in f.classes
               for _, statement, _ in cls.members]
    members = collect_members(files, args.root)
    known, problems = read_known(args.known)

    index = index_bodies(bodies)
    loose = {}
    for member in members:
        if member.key not in loose and not is_reached(member, bodies, index):
            loose[member.key] = member
    declared = {member.key for member in members}

    unknown = [m for key, m in loose.items() if key not in known]
    joined = sorted(key for key in known if key not in loose and key in declared)
    gone = sorted(key for key in known if key not in declared)

    for m in sorted(loose.values(), key=lambda m: (m.path, m.line)):
        if args.all or m.key not in known:
            mark = "known" if m.key in known else "loose"
            print(f"{m.path}:{m.line}: {mark} {m.kind} {m.cls}::{m.name}")
    for key in joined:
        problems.append(f"{key} is joined now: take it out of {args.known.name}")
    for key in gone:
        problems.append(f"{key} is declared nowhere: take it out of {args.known.name}")
    for problem in problems:
        print(problem)

    counts = {kind: sum(1 for m in loose.values() if m.kind == kind) for kind in ("event", "field", "operation")}
    print(f"seams: {len(members)} checked; loose: {counts['event']} events, {counts['field']} fields, "
          f"{counts['operation']} operations; {len(loose) - len(unknown)} known, {len(unknown)} not")
    return 1 if unknown or problems else 0


if __name__ == "__main__":
    sys.exit(main())
