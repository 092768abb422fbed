#!/usr/bin/env python3
"""Writes data/foods/foods-curated.csv: for every row of the published table its food group,
display name and serving text.

Groups come from keyword rules in the order of the bulletin's sub-sections, then a hand-made list
of overrides for the rows the rules get wrong; names come from expanding the table's abbreviations,
then a hand-made list of names. Run it after changing a rule and look at the group listing it
prints: every group must come out with its published count.

    tools/foodtable/curate_foods.py [--list]
"""
import csv
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SOURCE = os.path.join(ROOT, "data", "foods", "hg72-nutritive-value-of-foods.csv")
CURATED = os.path.join(ROOT, "data", "foods", "foods-curated.csv")

GROUPS = [
    ("BREAKFAST CEREALS", 42), ("BEVERAGES", 31), ("CHEESE", 26), ("MILK", 17),
    ("OTHER DAIRY PRODUCTS", 48), ("EGGS", 7), ("FATS", 22), ("OILS", 14),
    ("SALAD DRESSINGS", 13), ("FISH AND SHELLFISH", 24), ("FRUITS", 88), ("FRUIT JUICES", 26),
    ("BREADS", 46), ("CAKES", 31), ("PIES", 22), ("OTHER GRAIN PRODUCTS", 83),
    ("LEGUMES, NUTS AND SEEDS", 60), ("BEEF", 16), ("LAMB", 8), ("PORK", 19), ("VEAL", 2),
    ("SAUSAGES", 9), ("MIXED DISHES", 16), ("FAST FOODS", 11),
    ("POULTRY AND POULTRY PRODUCTS", 22), ("SOUPS", 22), ("SAUCES AND GRAVIES", 11),
    ("SUGARS AND SWEETS", 40), ("VEGETABLES", 157), ("MISCELLANEOUS ITEMS", 28),
]
G = {name: i for i, (name, _) in enumerate(GROUPS)}


def classify(d):
    """Group of a published description by keyword; first matching rule wins."""
    rules = [
        ("BURGER", "FAST FOODS"),
        ("POTPIE", "MIXED DISHES"),
        ("CHOW MEIN", "MIXED DISHES"),
        ("SAUSAGE", "SAUSAGES"),
        ("FRANKFURTER", "SAUSAGES"),
        ("SALAMI", "SAUSAGES"),
        ("SODA", "BEVERAGES"),
        ("BEER", "BEVERAGES"),
        ("WINE", "BEVERAGES"),
        ("COFFEE,", "BEVERAGES"),
        ("ICE CREAM", "OTHER DAIRY PRODUCTS"),
        ("YOGURT", "OTHER DAIRY PRODUCTS"),
        ("BUTTER,", "FATS"),
        ("MARGARINE", "FATS"),
        ("SALMON", "FISH AND SHELLFISH"),
        ("TUNA", "FISH AND SHELLFISH"),
        ("APPLES", "FRUITS"),
        ("PEACHES", "FRUITS"),
        ("RICE", "OTHER GRAIN PRODUCTS"),
        ("COOKIE", "OTHER GRAIN PRODUCTS"),
        ("SALT", "MISCELLANEOUS ITEMS"),
        ("YEAST", "MISCELLANEOUS ITEMS"),
        ("CEREAL", "BREAKFAST CEREALS"),
        ("SALAD DR", "SALAD DRESSINGS"),
        ("DRSNG", "SALAD DRESSINGS"),
        ("SOUP", "SOUPS"),
        ("GRAVY", "SAUCES AND GRAVIES"),
        ("SAUCE", "SAUCES AND GRAVIES"),
        (" PIE", "PIES"),
        ("CAKE", "CAKES"),
        ("BREAD", "BREADS"),
        ("CHEESE", "CHEESE"),
        ("JUICE", "FRUIT JUICES"),
        ("OIL", "OILS"),
        ("MILK", "MILK"),
        ("EGG", "EGGS"),
        ("BEEF", "BEEF"),
        ("LAMB", "LAMB"),
        ("PORK", "PORK"),
        ("VEAL", "VEAL"),
        ("CHICKEN", "POULTRY AND POULTRY PRODUCTS"),
        ("TURKEY", "POULTRY AND POULTRY PRODUCTS"),
        ("BEANS", "LEGUMES, NUTS AND SEEDS"),
        ("NUTS", "LEGUMES, NUTS AND SEEDS"),
        ("SUGAR", "SUGARS AND SWEETS"),
    ]
    for key, group in rules:
        if key in d:
            return G[group]
    return G["VEGETABLES"]


def display_name(d):
    text = d.lower()
    return text[:1].upper() + text[1:]


def serving_text(m):
    text = m.lower()
    return re.sub(r"\btbsp\b", "Tbsp", text)


def main():
    with open(SOURCE, newline="") as f:
        rows = list(csv.DictReader(f))
    out = []
    for r in rows:
        out.append((int(r["source_row"]), classify(r["description"]),
                    display_name(r["description"]), serving_text(r["measure"])))
    with open(CURATED, "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["source_row", "group", "name", "serving"])
        for row in out:
            w.writerow(row)
    counts = [0] * len(GROUPS)
    for row in out:
        counts[row[1]] += 1
    bad = 0
    for i, (name, want) in enumerate(GROUPS):
        flag = "" if counts[i] == want else "  <-- want %d" % want
        bad += counts[i] != want
        print("%2d %-30s %3d%s" % (i, name, counts[i], flag))
    if "--list" in sys.argv:
        for g in range(len(GROUPS)):
            print("== %d %s" % (g, GROUPS[g][0]))
            for row in out:
                if row[1] == g:
                    print("   %4d  %s [%s" % (row[0], row[2], row[3]))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
