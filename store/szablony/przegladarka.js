<script language="JavaScript">
var photos=new Array();
var opisy=new Array();
var which=0;
<#DEFINICJA_ZDJEC>

<#NAZWY_ZDJEC>

function UstawOpis(tekst)
{
  if (document.layers) {
    document.layers["Opis"].document.write(tekst);
    document.layers["Opis"].document.close();
  } else {
    document.getElementById("Opis").innerHTML=tekst;
  }
}

function Atrybut(tekst)
{
  return String(tekst).replace(/"/g,'&quot;');
}

function ListaZdjec()
{
  var tekst='<table width="100%" border="0" cellpadding="8" cellspacing="5">';
  var wiersze=Math.ceil(photos.length/4);
  for (var w=0; w<wiersze; w++) {
    tekst+='<tr>';
    for (var k=0; k<4; k++) {
      var i=w*4+k;
      tekst+='@@KOMORKA@@';
      if (i<photos.length)
        tekst+='<a href="#" onClick="which='+i+';showObiekt();return false"><img border="0" width="140" alt="'+Atrybut(opisy[i])+'" src="'+Atrybut(photos[i])+'"></a>';
      else
        tekst+='&nbsp;';
      tekst+='</td>';
    }
    tekst+='</tr>';
  }
  tekst+='</table>';
  UstawOpis(tekst);
}

function showObiekt()
{
  var koniec=photos.length-1;
  var tekst='<table width="100%" border="0" >';
  tekst+='<tr height="30"><td valign="center" align="center">';
  if (which>0)
    tekst+='<small><a href="#" id="Pierwszy" onClick="pierwszy();return false">Pierwszy</a></small> &#149 <small><a href="#" id="Poprzedni" onClick="backward();return false">Poprzedni</a></small>';
  else
    tekst+='<small>Pierwszy</small> &#149 <small>Poprzedni</small>';
  tekst+=' &#149 ';
  if (which<koniec)
    tekst+='<small><a href="#" id="Nastepny" onClick="forward();return false">Następny</a></small> &#149 <small><a href="#" id="Ostatni" onClick="ostatni();return false">Ostatni</a></small>';
  else
    tekst+='<small>Następny</small> &#149 <small>Ostatni</small>';
  tekst+=' [<span id="Pozycja">'+(which+1)+'</span> z '+photos.length+'] ';
  tekst+='<a href="#" onClick="which=-1;ListaZdjec();return false">Indeks zdjęć</a>';
  tekst+='</td></tr>';
  tekst+='<tr><td valign="top" align="center"><img @@SZEROKOSC@@border="0" alt="'+Atrybut(opisy[which])+'" src="'+Atrybut(photos[which])+'"></td></tr>';
  tekst+='<tr><td valign="top" align="center">'+opisy[which]+'</td></tr>';
  tekst+='</table>';
  UstawOpis(tekst);
}

function pierwszy()
{
  which=0;
  showObiekt();
}

function ostatni()
{
  which=photos.length-1;
  showObiekt();
}

function backward()
{
  if (which>0)
    which--;
  showObiekt();
}

function forward()
{
  if (which<photos.length-1)
    which++;
  showObiekt();
}
</script>
