#!/usr/bin/env python3
"""Writes data/foods/foods-curated.csv: for every row of the published table its food group,
display name and serving text.

Groups come from keyword rules by what each food is, following the sub-sections of the bulletin's
printed edition; names come from expanding the table's abbreviations, or from a hand-made list
where that does not read well. See data/foods/CURATION.md for the decisions. Run it after changing a rule and look at the group listing it
prints: every group must come out with its published count.

    tools/foodtable/curate_foods.py [--list] [--check]

--list also prints every food with its number; --check compares instead of writing.
"""
import csv
import io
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


# Rules by what the food is, in the order tried: composite foods (fast foods, mixed dishes,
# soups, dressings, sauces) come first so that "BEEF POTPIE" is not beef and "BLUE CHEESE SALAD
# DRESSING" is not cheese.
RULES = [
    ("FAST FOODS", r"^CHEESEBURGER|^ENCHILADA|^ENG MUFFIN,|^FISH SANDWICH|^HAMBURGER|^PIZZA|"
                   r"^ROAST BEEF SANDWICH|^TACO$"),
    ("POULTRY AND POULTRY PRODUCTS", r"^GRAVY AND TURKEY"),
    ("MIXED DISHES", r"^BEEF AND VEGETABLE STEW|POTPIE|^CHICKEN A LA KING|^CHICKEN AND NOODLES|"
                     r"^CHICKEN CHOW MEIN|^CHILI CON CARNE|^CHOP SUEY|^MACARONI AND CHEESE|"
                     r"^QUICHE|^SPAGHETTI, ?(TOM|MEATBALLS)"),
    ("SOUPS", r"SOUP|^BEEF BROTH|^BOUILLON|CHOWDER"),
    ("SALAD DRESSINGS", r"SALAD DR|DRSNG|DRSSING|^MAYONNAISE|^TARTAR SAUCE|^VINEGAR AND OIL"),
    ("SAUCES AND GRAVIES", r"GRAVY|^BARBECUE SAUCE|^CHEESE SAUCE|^HOLLANDAISE|^SOY SAUCE|"
                           r"^WHITE SAUCE"),
    ("BREAKFAST CEREALS", r"CEREAL$|^40% BRAN|^CORN FLAKES|^CORN GRITS|^CREAM OF WHEAT|^CRM WHEAT|"
                          r"^MALT-O-MEAL|^OATMEAL,|^RAISIN BRAN|^SUGAR FROSTED FLAKES"),
    ("PIES", r"\bPIE\b|^PIECRUST"),
    ("CAKES", r"^ANGELFOOD CAKE|^CARROT CAKE|^CHEESECAKE|^COFFEECAKE|^DEVIL'S FOOD CAKE|"
              r"^FRUITCAKE|^GINGERBREAD CAKE|^POUND CAKE|^SHEETCAKE|^SNACK CAKES|^WHITE CAKE|"
              r"^YELLOW ?CAKE"),
    ("BREADS", r"^(?!SHORTBREAD)[A-Z -]*BREAD\b|^ENGLISH MUFFINS|^BAGELS|^BREADCRUMBS|^BREAD STUFFING|^WHITE BREAD"),
    ("OTHER GRAIN PRODUCTS", r"^BAKING PWDR BISCUITS|^BARLEY|^BROWNIES|^BUCKWHEAT FLOUR|^BULGUR|"
                             r"^CAKE OR PASTRY FLOUR|COOKIE|^CHEESE CRACKERS|^CORN CHIPS|"
                             r"^CORNMEAL|MUFFINS|^CROISSANTS|^DANISH PASTRY|^DOUGHNUTS|^FIG BARS|"
                             r"^FRENCH TOAST|^GRAHAM CRACKER|^MACARONI|^MELBA TOAST|^NOODLES|"
                             r"^PANCAKES|^POPCORN|^PRETZELS|^RICE,|^ROLLS|^RYE WAFERS|^SALTINES|"
                             r"^SELF-RISING FLOUR|^SNACK TYPE CRACKERS|^SPAGHETTI, COOKED|"
                             r"^TOASTER PASTRIES|^TORTILLAS|^VANILLA WAFERS|^WAFFLES|^WHEAT FLOUR|"
                             r"^WHEAT, THIN CRACKERS|^WHOLE-WHEAT FLOUR|^WHOLE-WHEAT WAFERS"),
    ("CHEESE", r"CHEESE|CHESE"),
    ("MILK", r"^MILK,|^BUTTERMILK|^EVAPORATED MILK|^NONFAT DRY MILK|^SWEETENED CONDENSED MILK|"
             r"^CHOCOLATE MILK"),
    ("OTHER DAIRY PRODUCTS", r"^HALF AND HALF|^LIGHT, COFFEE OR TABLE CREAM|^WHIPPING CREAM|"
                             r"^WHIPPED TOPPING|^SOUR CREAM|^IMITATION|^IMITATN|^COCA PWDR|"
                             r"^COCOA PWDR|^EGGNOG|^MALTED MILK|^SHAKES|^ICE CREAM|^ICE MILK|"
                             r"^SHERBET|^YOGURT"),
    ("EGGS", r"^EGGS,"),
    ("FATS", r"^BUTTER,|^LARD|^MARGARINE|^FATS, COOKING"),
    ("OILS", r"^(CORN|OLIVE|PEANUT|SAFFLOWER|SUNFLOWER) OIL|^SOYBEAN.*OIL"),
    ("FISH AND SHELLFISH", r"^CLAMS|^CRABMEAT|^FISH STICKS|^FLOUNDER|^HADDOCK|^HALIBUT|^HERRING|"
                           r"^OCEAN PERCH|^OYSTERS|^SALMON|^SARDINES|^SCALLOPS|^SHRIMP|^TROUT|"
                           r"^TUNA"),
    ("BEVERAGES", r"^BEER|^GIN,RUM|^WINE|^CLUB SODA|^COLA|^GINGER ALE|SODA$|^ROOT BEER|^COFFEE,|"
                  r"^FRUIT PUNCH|^GRAPE DRINK|^PINEAPPLE-GRAPEFRUIT|^LEMONADE|^LIMEADE|^TEA\b"),
    ("VEGETABLES", r"^TOMATO JUICE|^VEGETABLE JUICE"),
    ("FRUIT JUICES", r"JUICE(?! PACK)|JCE|JUCE|NECTAR,"),
    ("BEEF", r"^BEEF|^GROUND BEEF"),
    ("LAMB", r"^LAMB"),
    ("VEAL", r"^VEAL"),
    ("SAUSAGES", r"^BOLOGNA|^BRAUNSCHWEIGER|^BROWN AND SERVE SAUSAGE|^FRANKFURTER|^PORK, LINK|"
                 r"^SALAMI|^SANDWICH SPREAD|^VIENNA SAUSAGE"),
    ("PORK", r"^PORK"),
    ("POULTRY AND POULTRY PRODUCTS", r"^CHICKEN|^DUCK|^TURKEY"),
    ("SUGARS AND SWEETS", r"^CARAMELS|^MILK CHOCOLATE CANDY|^SEMISWEET CHOCOLATE|"
                          r"^SWEET \(DARK\) CHOCOLATE|^FONDANT|^FUDGE|^GUM DROPS|^HARD CANDY|"
                          r"^JELLY BEANS|^MARSHMALLOWS|^CUSTARD, BAKED|^GELATIN DESSERT|^HONEY$|"
                          r"^JAMS|^JELLIES|^POPSICLE|^PUDDING|^SUGAR,|^SYRUP|^TABLE SYRUP|"
                          r"^MOLASSES"),
    ("MISCELLANEOUS ITEMS", r"^BAKING POWDER|^CATSUP|^CELERY SEED|^CHILI POWDER|"
                            r"^CHOCOLATE, BITTER|^CINNAMON|^CURRY POWDER|^GARLIC POWDER|"
                            r"^GELATIN, DRY|^MUSTARD, PREPARED|^OLIVES|^ONION POWDER|^OREGANO|"
                            r"^PAPRIKA|^PEPPER, BLACK|^PICKLES|^RELISH|^SALT$|^VINEGAR, CIDER|"
                            r"^YEAST"),
    ("LEGUMES, NUTS AND SEEDS", r"^ALMONDS|^BEANS,DRY|^BLACK-EYED PEAS, DRY|^BLACK BEANS|^BRAZIL|"
                                r"^CASHEW|^CHESTNUTS|^CHICKPEAS|^COCONUT|^FILBERTS|"
                                r"^GREAT NORTHN|^LENTILS|^LIMA BEANS, DRY|^MACADAMIA|^MIXED NUTS|"
                                r"^PEANUT BUTTER$|^PEANUTS|^PEA BEANS|^PEAS, SPLIT|^PECANS|"
                                r"^PINE NUTS|^PINTO|^PISTACHIO|^PUMPKIN AND SQUASH KERNELS|"
                                r"^RED KIDNEY|^REFRIED|^SESAME|^SOYBEANS|^SUNFLOWER SEEDS|"
                                r"^TAHINI|^TOFU|^WALNUTS|^MISO$|^CAROB FLOUR"),
    ("FRUITS", r"^APPLESAUCE|^APPLES|^APRICOTS?,|^AVOCADOS|^BANANAS|^BLACKBERRIES|^BLUEBERRIES|"
               r"^CANTALOUP|^CHERRIES|^CRANBERRY SAUCE|^DATES|^FIGS|^FRUIT COCKTAIL|^GRAPEFRUIT,|"
               r"^GRAPES|^HONEYDEW|^KIWIFRUIT|^LEMONS|^MANGOS|^NECTARINES|^ORANGES|^PAPAYAS|"
               r"^PEACHES|^PEARS|^PINEAPPLE,|^PLANTAINS|^PLUMS|^PRUNES|^RAISINS$|^RASPBERRIES|"
               r"^RHUBARB|^STRAWBERRIES|^TANGERINES|^WATERMELON"),
]

# Rows the rules place wrongly, by source row (none at present: the rules name the borderline
# foods themselves).
GROUP_OVERRIDES = {
}

# Foods whose number, name and serving the program's documents give; the curation must keep them.
PINNED = {
    0: "100% Natural cereal[1 oz",
    73: "Blue cheese[1 oz",
    98: "Swiss cheese[1 oz",
    244: "Apples, dried, sulfured[10 rings",
    245: "Apples, raw, peeled, sliced[1 cup",
    860: "Parsley, freeze-dried[1 Tbsp",
    960: "Yeast, brewers, dry[1 Tbsp",
}


def classify(row):
    """Group of a published row: the override if any, else the first matching rule, else a
    vegetable (the largest group, checked by eye in the listing)."""
    number = int(row["source_row"])
    if number in GROUP_OVERRIDES:
        return G[GROUP_OVERRIDES[number]]
    for group, pattern in RULES:
        if re.search(pattern, row["description"]):
            return G[group]
    return G["VEGETABLES"]


# The table's abbreviated words, written out.
WORDS = {
    "AMERICN": "American", "AMR": "American", "AM": "American", "APRCOT": "apricots",
    "ARTCHK": "artichoke", "ASPRTAME": "aspartame", "ATLNTC": "Atlantic", "BATTD": "battered",
    "BEFOR": "before", "BOULLN": "bouillon", "BRAISD": "braised", "BRD": "breaded",
    "BRSD": "braised", "BRLD": "broiled", "BRWND": "browned", "BTTM": "bottom",
    "BUTTR": "butter", "CANADN": "Canadian", "CANND": "canned", "CHEDDDAR": "cheddar",
    "CHEE": "cheese", "CHEES": "cheese", "CHESE": "cheese", "CHK": "chunk", "CHOC": "chocolate",
    "CHOPPD": "chopped", "CK": "cooked", "CKD": "cooked", "CKED": "cooked", "CMMRCL": "commercial",
    "CNCN": "concentrate", "CND": "canned", "CNND": "canned", "CNNED": "canned",
    "COCKTAL": "cocktail", "COM": "commercial", "COMMERL": "commercial", "COMML": "commercial",
    "COMMRCL": "commercial", "CONCEN": "concentrate", "CONCENTRTE": "concentrate",
    "CONSM": "consomme", "COOKD": "cooked", "CREMD": "creamed", "CRM": "cream",
    "DEHYD": "dehydrated", "DEHYDRATD": "dehydrated", "DEHYDRTD": "dehydrated",
    "DEHYDRTED": "dehydrated", "DIAM": "diameter", "DILUTD": "diluted", "DLTD": "diluted",
    "DOGH": "dough", "DR": "drained", "DRAIND": "drained", "DRAN": "drained", "DRAND": "drained",
    "DRANED": "drained", "DRMSTCK": "drumstick", "DRN": "drained", "DRND": "drained",
    "DRNED": "drained", "DRSNG": "dressing", "DRSSING": "dressing", "ENG": "English",
    "ENRCHED": "enriched", "FLLNG": "filling", "FLVRD": "flavored", "FLVRED": "flavored",
    "FMX": "from mix", "FORTF": "fortified", "FR": "from", "FRD": "fried", "FRID": "fried",
    "FRM": "from", "FRMIX": "from mix", "FRST": "frosting", "FRSTNG": "frosting",
    "FRZ": "frozen", "FRZEN": "frozen", "FRZN": "frozen", "FROZN": "frozen", "FT": "fat",
    "GLZED": "glazed", "GRAPEFRT": "grapefruit", "GRN": "green", "H20": "water",
    "H2O": "water", "HM": "home", "HME": "home", "HMRCP": "home recipe", "HMRP": "home recipe",
    "HRD": "hard", "HYDRGN": "hydrogenated", "IMITATN": "imitation", "IMMATR": "immature",
    "IMMTR": "immature", "INST": "instant", "INSTNT": "instant", "JCE": "juice",
    "JUCE": "juice", "KRNL": "kernel", "LEMJU": "lemon juice", "LEN": "lean", "LGE": "large",
    "LGHT": "light", "LN": "lean", "LOCALOR": "low calorie", "LOCAL": "low calorie",
    "LOFAT": "lowfat", "LOMOIST": "low moisture", "LRGE": "large", "MARGRN": "margarine",
    "MAYONNAIS": "mayonnaise", "MED": "medium", "MLK": "milk", "MUSHROM": "mushroom",
    "MX": "mix", "NORTHN": "northern", "NOFAT": "nonfat", "OILRSTD": "oil roasted", "OT": "or",
    "PASTERZD": "pasteurized", "PEANT": "peanut", "PEANTS": "peanuts", "PENUTS": "peanuts",
    "PPRD": "prepared", "PRD": "prepared", "PREPARD": "prepared", "PREPRD": "prepared",
    "PREPRED": "prepared", "PRESSRZD": "pressurized", "PROCES": "process", "PRP": "prepared",
    "PRPD": "prepared", "PWDR": "powder", "PWDRD": "powdered", "QCK": "quick", "RCP": "recipe",
    "RCPE": "recipe", "REC": "recipe", "RECP": "recipe", "RECPE": "recipe", "REFRIG": "refrigerated",
    "REG": "regular", "REGLR": "regular", "REGUL": "regular", "REGULR": "regular",
    "REHEAT": "reheated", "RG": "regular", "RND": "round", "ROASTD": "roasted", "ROSTED": "roasted",
    "SACCHRN": "saccharin", "SAL": "salt", "SALTD": "salted", "SANDWCH": "sandwich",
    "SCE": "sauce", "SER": "serve", "SHORTENG": "shortening", "SHREDD": "shredded",
    "SIFTD": "sifted", "SMLL": "small", "SOFTSERV": "soft serve", "SPER": "spears",
    "SPRED": "spread", "STL": "style", "STRGHT": "straight", "STRNGH": "strength",
    "SWEETEND": "sweetened", "SWEETND": "sweetened", "SWETNED": "sweetened", "SWT": "sweet",
    "SWTND": "sweetened", "SWTNED": "sweetened", "SYRP": "syrup", "THOMPSN": "Thompson",
    "TOASTD": "toasted", "TOM": "tomato", "TOMSA": "tomato sauce", "TOMSAC": "tomato sauce",
    "TOPING": "topping", "UNBOLT": "unbolted", "UNCOOKD": "uncooked", "UNDIL": "undiluted",
    "UNPRPRED": "unprepared", "UNSALT": "unsalted", "UNSIF": "unsifted", "UNSLT": "unsalted",
    "UNSWEETEND": "unsweetened", "UNSWETND": "unsweetened", "UNSWT": "unsweetened",
    "UNSWTEN": "unsweetened", "UNSWTN": "unsweetened", "UNSWTNED": "unsweetened",
    "UNWHIPED": "unwhipped", "VANLLA": "vanilla", "VEG": "vegetable", "VEGETBL": "vegetable",
    "VIT": "vitamin", "VNLLA": "vanilla", "WATR": "water", "WHIPD": "whipped", "WHIT": "white",
    "WHL": "whole", "WHT": "white", "WHTE": "white", "YLLW": "yellow", "CREMCHESE": "cream cheese",
    "CHOCFRST": "chocolate frosting", "CHOCFRSTNG": "chocolate frosting",
    "WHFRSTNG": "white frosting", "HOMERCIP": "home recipe", "HOMERECIP": "home recipe",
    "HOMERECPE": "home recipe", "REFRGDOGH": "refrigerated dough", "MILKSOLID": "milk solids",
    "ADDEDSOLID": "added solids", "DRYMILK": "dry milk", "DRYMLK": "dry milk",
    "DRMLK": "dry milk", "LEANONLY": "lean only", "PWDRPPD": "powder, prepared",
    "JUICEDRNK": "juice drink", "HEAVYSYRUP": "heavy syrup", "DRYTYPE": "dry type",
    "FRUITFLV": "fruit flavored", "CREMFL": "creme filled", "W/OSAL": "without salt",
    "W/OFAT": "without fat", "NOSALT": "no salt", "NOSAL": "no salt", "W/C": "with vitamin C",
    "W/VITC": "with vitamin C", "4OZ": "4 oz", "D'ANJOU": "d'Anjou", "S+L": "solids and liquid",
    "COCA": "cocoa", "BRAUNSCHWEIGER": "braunschweiger", "BOSC": "Bosc", "BARTLETT": "Bartlett",
    "TOKAY": "Tokay", "CALIFORNIA": "California", "FLORIDA": "Florida", "EUROPEAN": "European",
    "CHINESE": "Chinese", "ENGLISH": "English", "FRENCH": "French", "ITALIAN": "Italian",
    "VIENNA": "Vienna", "BOSTON": "Boston", "MANHATTAN": "Manhattan", "SWISS": "Swiss",
    "MISSION": "Mission", "LORRAINE": "Lorraine", "SAVOY": "savoy", "KELLOGG'S": "Kellogg's",
    "KELLOGG": "Kellogg's", "POST": "Post", "TOASTIES": "Toasties", "DUTCH": "Dutch",
    "CAMEMBERT": "Camembert", "CHEDDAR": "Cheddar", "PARMESAN": "Parmesan",
    "MUENSTER": "Muenster", "AU": "au", "GRATIN": "gratin", "CR": "cream",
    "SWEETPOTATOES": "sweet potatoes",
}

# Names the word list cannot make readable (brands, cut-off phrases, word order), by the
# table's description.
NAMES = {
    "1000 ISLAND, SALAD DRSNG,LOCAL": "1000 Island salad dressing, low calorie",
    "1000 ISLAND, SALAD DRSNG,REGLR": "1000 Island salad dressing, regular",
    "100% NATURAL CEREAL": "100% Natural cereal",
    "40% BRAN FLAKES, KELLOGG'S": "40% Bran Flakes, Kellogg's",
    "40% BRAN FLAKES, POST": "40% Bran Flakes, Post",
    "ALL-BRAN CEREAL": "All-Bran cereal",
    "APPLES, RAW, UNPEELED,2 PER LB": "Apples, raw, unpeeled, 2 per pound",
    "APPLES, RAW, UNPEELED,3 PER LB": "Apples, raw, unpeeled, 3 per pound",
    "APRICOT NECTAR, NO ADDED VIT C": "Apricot nectar, no added vitamin C",
    "APRICOT, CANNED, HEAVY SYRUP": "Apricots, canned, heavy syrup",
    "BAKING POWDER, STRGHT PHOSPHAT": "Baking powder, straight phosphate",
    "BAKING POWDER,SAS, CA PO4": "Baking powder, sodium aluminum sulfate, phosphate",
    "BAKING POWDER,SAS,CAPO4+CASO4": "Baking powder, sodium aluminum sulfate, calcium sulfate",
    "BEANS,DRY,CANNED,W/PORK+SWTSCE": "Beans, dry, canned, with pork and sweet sauce",
    "BEANS,DRY,CANNED,W/PORK+TOMSCE": "Beans, dry, canned, with pork and tomato sauce",
    "BEEF ROAST, EYE O RND, LEAN": "Beef roast, eye of round, lean",
    "BEEF ROAST, EYE O RND,LEAN+FAT": "Beef roast, eye of round, lean and fat",
    "BEEF STEAK,SIRLOIN,BROIL,LEAN": "Beef steak, sirloin, broiled, lean",
    "BEEF STEAK,SIRLOIN,BROIL,LN+FT": "Beef steak, sirloin, broiled, lean and fat",
    "BLACKEYE PEAS, IMMATR,RAW,CKED": "Black-eyed peas, immature, cooked from raw",
    "BLACKEYE PEAS,IMMTR,FRZN,CKED": "Black-eyed peas, immature, cooked from frozen",
    "BOSTON BROWN BREAD,W/WHTECRNM": "Boston brown bread, with white cornmeal",
    "BOSTON BROWN BREAD,W/YLLWCRNML": "Boston brown bread, with yellow cornmeal",
    "BROCCOLI, RAW, COOKED, DRAINED": "Broccoli, cooked from raw, drained",
    "BROCCOLI, FRZN, COOKED, DRANED": "Broccoli, cooked from frozen, drained",
    "BRUSSELS SPROUTS, FRZN, COOKED": "Brussels sprouts, cooked from frozen",
    "BRUSSELS SPROUTS, RAW, COOKED": "Brussels sprouts, cooked from raw",
    "BROWNIES W/ NUTS,FRSTNG,CMMRCL": "Brownies with nuts, frosted, commercial",
    "CAP'N CRUNCH CEREAL": "Cap'n Crunch cereal",
    "CARROT CAKE,CREMCHESE FRST,REC": "Carrot cake, cream cheese frosting, home recipe",
    "CELERY, PASCAL TYPE, RAW,PIECE": "Celery, pascal type, raw, pieces",
    "CHEESE CRACKERS, SANDWCH,PEANT": "Cheese crackers, peanut butter sandwich",
    "CHERRIES, SOUR,RED,CANND,WATER": "Cherries, sour, red, canned, water pack",
    "CLAM CHOWDER, NEW ENG, W/ MILK": "Clam chowder, New England, with milk",
    "COCA PWDR W/O NOFAT DRYMLK,PRD": "Cocoa powder without nonfat dry milk, prepared",
    "CORN FLAKES, KELLOGG'S": "Corn Flakes, Kellogg's",
    "CORN FLAKES, TOASTIES": "Corn Flakes, Toasties",
    "CORNMEAL,DEGERMED,ENRCHED,COOK": "Cornmeal, degermed, enriched, cooked",
    "CORNMEAL,WHOLE-GRND,UNBOLT,DRY": "Cornmeal, whole-ground, unbolted, dry",
    "CREAM OF WHEAT,CKD,MIX N EAT": "Cream of Wheat, cooked, Mix'n Eat",
    "CRM WHEAT,CKD, QUICK, NO SALT": "Cream of Wheat, cooked, quick, no salt",
    "CRM WHEAT,CKD,QUICK, W/  SALT": "Cream of Wheat, cooked, quick, with salt",
    "CRM WHEAT,CKD,REG,INST,NO SALT": "Cream of Wheat, cooked, regular, instant, no salt",
    "CRM WHEAT,CKD,REG,INST,W/SALT": "Cream of Wheat, cooked, regular, instant, with salt",
    "DOUGHNUTS, YEAST-LEAVEND,GLZED": "Doughnuts, yeast-leavened, glazed",
    "EGGS, COOKED, SCRAMBLED/OMELET": "Eggs, cooked, scrambled or omelet",
    "FATS, COOKING/VEGETBL SHORTENG": "Fats, cooking, vegetable shortening",
    "FILBERTS, (HAZELNUTS) CHOPPED": "Filberts (hazelnuts), chopped",
    "FLOUNDER OR SOLE, BAKED, BUTTR": "Flounder or sole, baked, with butter",
    "FLOUNDER OR SOLE, BAKED,MARGRN": "Flounder or sole, baked, with margarine",
    "FROOT LOOPS CEREAL": "Froot Loops cereal",
    "GIN,RUM,VODKA,WHISKY 80-PROOF": "Gin, rum, vodka, whisky, 80-proof",
    "GIN,RUM,VODKA,WHISKY 86-PROOF": "Gin, rum, vodka, whisky, 86-proof",
    "GIN,RUM,VODKA,WHISKY 90-PROOF": "Gin, rum, vodka, whisky, 90-proof",
    "GOLDEN GRAHAMS CEREAL": "Golden Grahams cereal",
    "GRAPE-NUTS CEREAL": "Grape-Nuts cereal",
    "GRAPEFRT JCE,FRZN,CNCN,UNSWTEN": "Grapefruit juice, frozen concentrate, unsweetened",
    "GRAPEFRT JCE,FRZN,DLTD,UNSWTEN": "Grapefruit juice, frozen, diluted, unsweetened",
    "GRAPEJCE,FRZN,CONCEN,SWTND,W/C": "Grape juice, frozen concentrate, sweetened, with vitamin C",
    "GRAPEJCE,FRZN,DILUTD,SWTND,W/C": "Grape juice, frozen, diluted, sweetened, with vitamin C",
    "GRAPES, EUROPEAN, RAW, THOMPSN": "Grapes, European, raw, Thompson seedless",
    "HALIBUT, BROILED, BUTTER,LEMJU": "Halibut, broiled, with butter and lemon juice",
    "HONEY NUT CHEERIOS CEREAL": "Honey Nut Cheerios cereal",
    "ICE CREAM, VANLLA, REGULR 11%": "Ice cream, vanilla, regular, 11% fat",
    "ICE CREAM, VANLLA, RICH 16% FT": "Ice cream, vanilla, rich, 16% fat",
    "ICE MILK, VANILLA,SOFTSERV 3%": "Ice milk, vanilla, soft serve, 3% fat",
    "JERUSALEM-ARTICHOKE, RAW": "Jerusalem artichoke, raw",
    "LAMB,CHOPS,LOIN,BROIL,LEAN": "Lamb, chops, loin, broiled, lean",
    "LAMB,CHOPS,LOIN,BROIL,LEAN+FAT": "Lamb, chops, loin, broiled, lean and fat",
    "LEMON JUICE,FRZN,SINGLE-STRNGH": "Lemon juice, frozen, single-strength",
    "LEMONADE,CONCENTRATE,FRZ,UNDIL": "Lemonade, frozen concentrate, undiluted",
    "LEMONADE,CONCEN,FRZEN,DILUTED": "Lemonade, frozen concentrate, diluted",
    "LETTUCE, BUTTERHEAD, RAW,LEAVE": "Lettuce, butterhead, raw, leaves",
    "LIGHT, COFFEE OR TABLE CREAM": "Light cream, coffee or table",
    "LIMA BEANS,THICK SEED,FRZN,CKD": "Lima beans, thick-seeded, frozen, cooked",
    "LIMEADE,CONCENTRATE,FRZN,UNDIL": "Limeade, frozen concentrate, undiluted",
    "LIMEADE,CONCEN,FROZEN,DILUTED": "Limeade, frozen concentrate, diluted",
    "LUCKY CHARMS CEREAL": "Lucky Charms cereal",
    "MALT-O-MEAL, WITH SALT": "Malt-O-Meal, with salt",
    "MALT-O-MEAL, W/O SALT": "Malt-O-Meal, without salt",
    "MALTED MILK,NATURAL, PWDR PPRD": "Malted milk, natural, powder, prepared",
    "MILK CHOCOLATE CANDY,W/ ALMOND": "Milk chocolate candy, with almonds",
    "MILK CHOCOLATE CANDY,W/ RICE C": "Milk chocolate candy, with rice cereal",
    "MIXED NUTS W/ PEANTS,DRY,SALTD": "Mixed nuts with peanuts, dry roasted, salted",
    "MIXED NUTS W/ PEANTS,DRY,UNSLT": "Mixed nuts with peanuts, dry roasted, unsalted",
    "MIXED NUTS W/ PEANTS,OIL,SALTD": "Mixed nuts with peanuts, oil roasted, salted",
    "MIXED NUTS W/ PEANTS,OIL,UNSLT": "Mixed nuts with peanuts, oil roasted, unsalted",
    "MOZZARELLA CHESE,SKIM, LOMOIST": "Mozzarella cheese, part skim, low moisture",
    "NATURE VALLEY GRANOLA CEREAL": "Nature Valley granola cereal",
    "OATMEAL W/ RAISINS COOKIES": "Oatmeal raisin cookies",
    "OATMEAL,CKD,RG,QCK,INST,W/OSAL": "Oatmeal, cooked, regular, quick or instant, without salt",
    "OATMEAL,CKD,RG,QCK,INST,W/SALT": "Oatmeal, cooked, regular, quick or instant, with salt",
    "ORANGE JUICE,FRZN,CNCN,DILUTED": "Orange juice, frozen concentrate, diluted",
    "PEAS,GRN, FROZEN COOKED,DRANED": "Peas, green, frozen, cooked, drained",
    "PEA, GREEN, SOUP, CANNED": "Green pea soup, canned",
    "ONIONS, RAW, COOKED, DRAINED": "Onions, cooked, drained",
    "PLUMS, RAW, 1-1/2-IN DIAM": "Plums, raw, 1-1/2-inch diameter",
    "PLUMS, RAW, 2-1/8-IN DIAM": "Plums, raw, 2-1/8-inch diameter",
    "POPCORN, POPPED, VEG OIL,SALTD": "Popcorn, popped in vegetable oil, salted",
    "PORK CHOP, LOIN, BROIL, LEAN": "Pork chop, loin, broiled, lean",
    "PORK CHOP, LOIN, BROIL, LEN+FT": "Pork chop, loin, broiled, lean and fat",
    "PORK CHOP, LOIN,PANFRY, LEAN": "Pork chop, loin, pan-fried, lean",
    "PORK CHOP, LOIN,PANFRY,LEAN+FT": "Pork chop, loin, pan-fried, lean and fat",
    "PORK FRESH HAM, ROASTD, LEAN": "Pork, fresh ham, roasted, lean",
    "PORK FRESH HAM, ROASTD,LEAN+FT": "Pork, fresh ham, roasted, lean and fat",
    "PORK FRESH RIB, ROASTD, LEAN": "Pork, fresh rib, roasted, lean",
    "PORK FRESH RIB, ROASTD,LEAN+FT": "Pork, fresh rib, roasted, lean and fat",
    "PORK SHOULDER, BRAISD, LEAN": "Pork, shoulder, braised, lean",
    "PORK SHOULDER, BRAISD,LEAN+FAT": "Pork, shoulder, braised, lean and fat",
    "PORK, CURED, HAM, CANNED,ROAST": "Pork, cured, ham, canned, roasted",
    "POTATOES, BAKED FLESH ONLY": "Potatoes, baked, flesh only",
    "POTATOES, BAKED WITH SKIN": "Potatoes, baked, with skin",
    "POTATOES, BOILED, PEELED AFTER": "Potatoes, boiled, peeled after boiling",
    "POTATOES, BOILED, PEELED BEFOR": "Potatoes, boiled, peeled before boiling",
    "POTATOES, MASHED,RECPE,MLK+MAR": "Potatoes, mashed, home recipe, milk and margarine",
    "POTATOES, MASHED,RECPE,W/ MILK": "Potatoes, mashed, home recipe, with milk",
    "POTATOES,FRENCH-FRD,FRZN,FRIED": "Potatoes, french-fried, frozen, fried",
    "POTATOES,FRENCH-FRD,FRZN,OVEN": "Potatoes, french-fried, frozen, oven heated",
    "PUDDING, VNLLA,INSTANT FRM MIX": "Pudding, vanilla, instant, from mix",
    "RAISIN BRAN, KELLOGG'S": "Raisin Bran, Kellogg's",
    "RAISIN BRAN, POST": "Raisin Bran, Post",
    "RICE KRISPIES CEREAL": "Rice Krispies cereal",
    "SANDWICH SPREAD, PORK, BEEF": "Sandwich spread, pork and beef",
    "SARDINES, ATLNTC,CNNED,OIL,DRN": "Sardines, Atlantic, canned in oil, drained",
    "SHEETCAKE W/O FRSTNG,HOMERECIP": "Sheetcake, without frosting, home recipe",
    "SHEETCAKE,W/O FRSTNG,HOMERECIP": "Sheetcake, without frosting, home recipe",
    "SNACK CAKES,DEVILS FOOD,CREMFL": "Snack cakes, devil's food, creme filled",
    "SNACK CAKES,SPONGE CREME FLLNG": "Snack cakes, sponge, creme filled",
    "SNAP BEAN,CNND,DRND,GREEN,SALT": "Snap beans, canned, drained, green, with salt",
    "SNAP BEAN,CNND,DRND,GRN,NOSALT": "Snap beans, canned, drained, green, no salt",
    "SNAP BEAN,CNND,DRND,YLLW, SALT": "Snap beans, canned, drained, yellow, with salt",
    "SNAP BEAN,CNND,DRND,YLLW,NOSAL": "Snap beans, canned, drained, yellow, no salt",
    "SNAP BEAN,FRZ,CKD,DRND,GREEN": "Snap beans, cooked from frozen, drained, green",
    "SNAP BEAN,FRZ,CKD,DRND,YELLOW": "Snap beans, cooked from frozen, drained, yellow",
    "SNAP BEAN,RAW,CKD,DRND,GREEN": "Snap beans, cooked from raw, drained, green",
    "SNAP BEAN,RAW,CKD,DRND,YELLOW": "Snap beans, cooked from raw, drained, yellow",
    "SPAGHETTI, TOM SAUCE CHEES,CND": "Spaghetti, tomato sauce, cheese, canned",
    "SPAGHETTI, TOM SAUCE CHEE,HMRP": "Spaghetti, tomato sauce, cheese, home recipe",
    "SPECIAL K CEREAL": "Special K cereal",
    "SUGAR FROSTED FLAKES, KELLOGG": "Sugar Frosted Flakes, Kellogg's",
    "SUGAR SMACKS CEREAL": "Sugar Smacks cereal",
    "SUPER SUGAR CRISP CEREAL": "Super Sugar Crisp cereal",
    "SWEETENED CONDENSED MILK CNND": "Sweetened condensed milk, canned",
    "SWEETPOTATOES, CNNED, VAC PACK": "Sweet potatoes, canned, vacuum pack",
    "SYRUP, CHOCOLATE FLAVORED THIN": "Syrup, chocolate flavored, thin",
    "TOMATO JUICE, CANNED WITH SALT": "Tomato juice, canned, with salt",
    "TOMATO JUICE, CANNED W/O SALT": "Tomato juice, canned, without salt",
    "TOMATO PASTE, CANNED WITH SALT": "Tomato paste, canned, with salt",
    "TOMATO PASTE, CANNED W/O SALT": "Tomato paste, canned, without salt",
    "TOMATO PUREE, CANNED WITH SALT": "Tomato puree, canned, with salt",
    "TOMATO PUREE, CANNED W/O SALT": "Tomato puree, canned, without salt",
    "TOMATO SAUCE, CANNED WITH SALT": "Tomato sauce, canned, with salt",
    "TROUT, BROILED, W/ BUTTR,LEMJU": "Trout, broiled, with butter and lemon juice",
    "TUNA, CANND, DRND,OIL,CHK,LGHT": "Tuna, canned in oil, drained, chunk light",
    "TUNA, CANND, DRND,WATR, WHITE": "Tuna, canned in water, drained, white",
    "TURKEY LOAF, BREAST MEAT W/O C": "Turkey loaf, breast meat, without vitamin C",
    "TURKEY LOAF, BREAST MEAT, W/ C": "Turkey loaf, breast meat, with vitamin C",
    "TURKEY ROAST, FRZN,LGHT+DRK,CK": "Turkey roast, frozen, light and dark, cooked",
    "VEAL CUTLET, MED FAT,BRSD,BRLD": "Veal cutlet, medium fat, braised or broiled",
    "WHEAT, THIN CRACKERS": "Wheat crackers, thin",
    "WHITE BREAD, SLICE 18 PER LOAF": "White bread, slice, 18 per loaf",
    "WHITE BREAD, SLICE 22 PER LOAF": "White bread, slice, 22 per loaf",
    "WHITE BREAD, TOASTED 18 PER": "White bread, toasted, 18 per loaf",
    "WHITE BREAD, TOASTED 22 PER": "White bread, toasted, 22 per loaf",
    "WHITE SAUCE W/ MILK FROM MIX": "White sauce with milk, from mix",
    "WHOLE-WHEAT FLOUR,HRD WHT,STIR": "Whole-wheat flour, hard wheat, stirred",
    "YELLOWCAKE W/ CHOCFRSTNG,COMML": "Yellow cake with chocolate frosting, commercial",
    "CHOCOLATE CHIP COOKIES,REFRIG": "Chocolate chip cookies, refrigerated dough",
    "CHEESEBURGER, 4OZ PATTY": "Cheeseburger, 4-ounce patty",
    "HAMBURGER, 4OZ PATTY": "Hamburger, 4-ounce patty",
}

# Names by source row where one description covers rows that the name should tell apart.
ROW_NAMES = {
    642: "Pineapple, canned, heavy syrup, cup",
    643: "Pineapple, canned, heavy syrup, slice",
    644: "Pineapple, canned, juice pack, cup",
    645: "Pineapple, canned, juice pack, slice",
}


def expand_token(token):
    if token in WORDS:
        return WORDS[token]
    if token == "W/O":
        return "without"
    if token.endswith("+") and len(token) > 1:
        return expand_token(token[:-1]) + " and"
    if token.startswith("W/O") and len(token) > 3:
        return "without " + expand_token(token[3:])
    if token.startswith("W/") and len(token) > 2:
        return "with " + expand_token(token[2:])
    if token == "W/":
        return "with"
    if token == "W/O":
        return "without"
    if "+" in token and token != "+":
        return " and ".join(expand_token(t) for t in token.split("+") if t)
    if token == "+":
        return "and"
    return token.lower()


def display_name(row):
    """Readable name of a published row: a hand-made name if there is one, else the description
    with its words written out, one blank after each comma, lower case but for proper names and
    the first letter."""
    if int(row["source_row"]) in ROW_NAMES:
        return ROW_NAMES[int(row["source_row"])]
    d = row["description"]
    if d in NAMES:
        return NAMES[d]
    parts = [p.strip() for p in d.split(",")]
    words = []
    for part in parts:
        words.append(" ".join(expand_token(t) for t in part.split() if t))
    text = ", ".join(w for w in words if w)
    return text[:1].upper() + text[1:]


MEASURES = {
    "ARTCHK": "artichoke", "AVOCDO": "avocado", "BISCUT": "biscuit", "BROWNE": "brownie",
    "CRACKR": "cracker", "CROSST": "croissant", "CUPCAK": "cupcake", "DONUT": "doughnut",
    "ENCHLD": "enchilada", "ENVELP": "envelope", "ENVLPE": "envelope", "NECTRN": "nectarine",
    "PANCAK": "pancake", "PKG": "package", "PKT": "packet", "PLANTN": "plantain",
    "POPCLE": "popsicle", "PRETZ": "pretzel", "SANDWH": "sandwich", "SAUSAG": "sausage",
    "SERVNG": "serving", "TANGRN": "tangerine", "TORTLA": "tortilla", "F": "fl", "MEL": "melon",
    "MELN": "melon", "FRUT": "fruit", "GAL": "gallon", "GALN": "gallon", "CHERY": "cherries",
    "COOKE": "cookies", "CRACK": "crackers", "GRAPE": "grapes", "SPRIG": "sprigs",
    "STRIP": "strips", "COOKIE": "cookies", "CRUST": "crusts", "SLICE": "slices",
    "APRCOT": "apricots", "RADISH": "radishes", "ONION": "onions", "SCALOP": "scallops",
    "TBSP": "Tbsp",
}


SINGULAR = {"cookies": "cookie", "crackers": "cracker", "crusts": "crust", "slices": "slice"}
PLURAL = {"cookie": "cookies", "cracker": "crackers", "crust": "crusts", "slice": "slices",
          "pretzel": "pretzels"}


def serving_text(m):
    """The measure in lower case with its cut-off words completed ("1 BISCUT" is 1 biscuit)."""
    if m == "SM CAKE":
        return "1 small cake"
    if m == "1 CU IN":
        return "1 cubic inch"
    tokens = m.split()
    count = tokens[0]
    out = [count]
    for t in tokens[1:]:
        word = MEASURES.get(t, t.lower())
        if count == "1":
            word = SINGULAR.get(word, word)
        else:
            word = PLURAL.get(word, word)
        out.append(word)
    return " ".join(out)


# Within a group foods follow the table's row order, which is nearly alphabetical; these rows
# take the place given instead ("Apples, ..." before "Applesauce, ...").
ORDER_KEYS = {15: 20.1, 16: 20.2}


def main():
    with open(SOURCE, newline="") as f:
        rows = list(csv.DictReader(f))
    out = []
    for r in rows:
        number = int(r["source_row"])
        out.append((number, classify(r), display_name(r), serving_text(r["measure"])))
    out.sort(key=lambda row: (row[1], ORDER_KEYS.get(row[0], row[0])))

    problems = []
    for n, text in PINNED.items():
        if "%s[%s" % (out[n][2], out[n][3]) != text:
            problems.append("food %d is %s[%s, wants %s" % (n, out[n][2], out[n][3], text))
    for n, (number, group, name, serving) in enumerate(out):
        text = "%d;%s[%s" % (n, name, serving)
        if len(name) > 60 or len(serving) > 12 or len(text) > 72:
            problems.append("row %d too long: %s" % (number, text))
        if re.search(r"[\[\];\"\\]", name + serving):
            problems.append("row %d holds a reserved character: %s" % (number, text))

    buffer = io.StringIO()
    w = csv.writer(buffer, lineterminator="\n")
    w.writerow(["source_row", "group", "name", "serving"])
    for row in out:
        w.writerow(row)
    if "--check" in sys.argv:
        with open(CURATED, newline="") as f:
            if f.read() != buffer.getvalue():
                problems.append("%s is not what the rules give; run this script" % CURATED)
    else:
        with open(CURATED, "w", newline="") as f:
            f.write(buffer.getvalue())

    counts = [0] * len(GROUPS)
    for row in out:
        counts[row[1]] += 1
    first = 0
    for i, (name, want) in enumerate(GROUPS):
        flag = "" if counts[i] == want else "  <-- want %d" % want
        if counts[i] != want:
            problems.append("group %d has %d foods, wants %d" % (i, counts[i], want))
        print("%2d %-30s %3d..%3d %3d%s" % (i, name, first, first + counts[i] - 1, counts[i], flag))
        first += counts[i]
    if "--list" in sys.argv:
        for n, (number, group, name, serving) in enumerate(out):
            print("%3d %2d %4d  %s[%s" % (n, group, number, name, serving))
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
