r"""Demo answers in real Markdown, chosen from the question.

Every answer uses GitHub Markdown (headings, lists, tables, fenced code) and
TeX math ($...$ inline, $$...$$ display) so that the app shows what it can do.
"""
import re

GREETING = """Hello! 👋 I'm the **Ploq stand-in backend**. Ask me about *code*, *math* or a *table*, \
or anything else for a tour of what answers can hold."""

CODE = r"""## Reversing a list

Here are two ways to do it, in **Python** and in **C++**:

```python
def reversed_copy(items):
    # Slicing with a negative step builds a new list.
    return items[::-1]

print(reversed_copy([1, 2, 3]))  # [3, 2, 1]
```

```cpp
#include <algorithm>
#include <vector>

std::vector<int> reversedCopy(std::vector<int> items)
{
    std::reverse(items.begin(), items.end());
    return items;
}
```

### Notes
1. Both run in $O(n)$ time.
2. The Python version never changes its input; the C++ one works on a copy.
- [x] Works on empty lists
- [ ] Works on generators (use `list(gen)[::-1]`)
"""

MATH = r"""## The quadratic formula

For $ax^2 + bx + c = 0$ with $a \neq 0$, the solutions are

$$x = \frac{-b \pm \sqrt{b^2 - 4ac}}{2a}$$

The **discriminant** $\Delta = b^2 - 4ac$ tells how many real roots there are:

| $\Delta$ | real roots |
|---|---|
| $> 0$ | two |
| $= 0$ | one (double) |
| $< 0$ | none |

A system in matrix form:

$$
\begin{pmatrix} 1 & 2 \\ 3 & 4 \end{pmatrix}
\begin{pmatrix} x \\ y \end{pmatrix} =
\begin{pmatrix} 5 \\ 6 \end{pmatrix}
$$

> Tip: check a root by putting it back into the equation.
"""

TABLE = r"""## Comparing three languages

| Language | Typing | Memory | First appeared |
|:---|:---:|:---|---:|
| Python | dynamic | garbage collected | 1991 |
| C++ | static | manual / RAII | 1985 |
| Rust | static | ownership | 2015 |

**In short:**
- *Python* is quickest to write.
- *C++* and *Rust* are quickest to run, with ~~no~~ very little overhead.
"""

TOUR = r"""# A tour of formatted answers

Answers are **Markdown** with *emphasis*, `inline code`, ~~strikethrough~~ and [links](https://example.org).

## Lists
1. Numbered items
2. With nesting:
   - a bullet
   - another bullet

## A table

| Feature | Supported |
|---|:---:|
| Tables | ✅ |
| Code | ✅ |
| Math | ✅ |

## Code in two languages

```javascript
const greet = (name) => `Hello, ${name}!`;
console.log(greet("Ploq"));
```

```python
def greet(name: str) -> str:
    return f"Hello, {name}!"
```

## Math
Inline: Euler's identity $e^{i\pi} + 1 = 0$, and the area of a circle $A = \pi r^2$.

Display:

$$\int_0^\infty e^{-x^2}\,dx = \frac{\sqrt{\pi}}{2}$$

$$\sum_{n=1}^{\infty} \frac{1}{n^2} = \frac{\pi^2}{6}$$

That's all — ask away!
"""

TOPICS = (
    (("code", "python", "c++", "program", "function", "reverse"), CODE, "Reversing Lists Code"),
    (("math", "equation", "formula", "quadratic", "integral", "solve"), MATH, "Quadratic Formula Help"),
    (("table", "compare", "comparison", "languages"), TABLE, "Comparing Programming Languages"),
    (("hello", "hi", "hey"), GREETING, "Friendly Greeting Chat"),
)


def _topic(prompt):
    words_in_prompt = set(re.findall(r"[a-z+]+", prompt.lower()))
    for words, answer, title in TOPICS:
        if words_in_prompt.intersection(words):
            return answer, title
    return TOUR, "Formatted Answer Tour"


def answer_for(prompt):
    return _topic(prompt)[0]


def title_for(prompt):
    return _topic(prompt)[1]


def summary_for(prompt):
    title = _topic(prompt)[1]
    return f"The user and the assistant talked about: {title.lower()}. The assistant answered with examples."


def long_answer(chars):
    """A very long Markdown answer of about `chars` characters."""
    block = TOUR + "\n"
    return (block * (chars // len(block) + 1))[:chars]
